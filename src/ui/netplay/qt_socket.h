// The head-to-head link's TCP connection over QtNetwork: a server that takes
// one caller and then listens no more, or a connection to a host.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include "netplay/socket.h"

namespace halvar::ui::netplay {

class QtSocket : public QObject, public halvar::netplay::Socket {
 public:
  explicit QtSocket(halvar::netplay::SocketEvents& events);
  ~QtSocket() override;

  bool Listen(std::uint16_t port, std::string& error) override;
  bool Connect(const std::string& host, std::uint16_t port, std::string& error) override;
  std::uint16_t Port() const override;
  bool Send(std::string_view message) override;
  void Close() override;

 private:
  void Adopt(QTcpSocket* socket);
  void ReadWaiting();

  halvar::netplay::SocketEvents& events_;
  QTcpServer server_;
  QPointer<QTcpSocket> socket_;
  qint64 unsent_ = 0;
  bool closing_ = false;
};

class QtSockets : public halvar::netplay::SocketMaker {
 public:
  std::unique_ptr<halvar::netplay::Socket> Make(halvar::netplay::SocketEvents& events) override {
    return std::make_unique<QtSocket>(events);
  }
};

}  // namespace halvar::ui::netplay
