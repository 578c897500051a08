/*
 * Carries one TCP link for the session code: either server_ takes a caller or Connect dials out,
 * and both hand their socket to Adopt, which ties its signals to events_. Arriving bytes go
 * through ReadWaiting to BytesArrived, and bytes sent are counted in unsent_ until SendCompleted.
 * closing_ marks an end made on this side, which is not reported as Closed.
 */
#include "ui/netplay/qt_socket.h"

#include <QHostAddress>

#include <string>

namespace halvar::ui::netplay {

QtSocket::QtSocket(halvar::netplay::SocketEvents& events) : events_(events) {
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    QTcpSocket* caller = server_.nextPendingConnection();
    if (!caller) return;
    // One caller a link: the server stops listening once it has one.
    server_.close();
    // Adopted before the event, so a handler of ConnectionRequested can already send to the
    // caller.
    Adopt(caller);
    events_.ConnectionRequested();
  });
}

QtSocket::~QtSocket() {
  closing_ = true;
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
}

bool QtSocket::Listen(std::uint16_t port, std::string& error) {
  if (!server_.listen(QHostAddress::Any, port)) {
    if (server_.serverError() == QAbstractSocket::AddressInUseError)
      error = "Port " + std::to_string(port) +
              " is already in use by another program: name another port, or 0 for any free one.";
    else
      error = std::string(halvar::netplay::kCannotListen) + " (" + server_.errorString().toStdString() + ")";
    return false;
  }
  return true;
}

bool QtSocket::Connect(const std::string& host, std::uint16_t port, std::string& error) {
  if (socket_) {
    error = "This window is already connected.";
    return false;
  }
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this] { events_.Connected(); });
  socket->connectToHost(QString::fromStdString(host), port);
  // True means only that the attempt has begun: success comes later as Connected, failure as
  // Closed.
  return true;
}

std::uint16_t QtSocket::Port() const {
  if (server_.isListening()) return server_.serverPort();
  return socket_ ? socket_->localPort() : 0;
}

bool QtSocket::Send(std::string_view message) {
  if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) return false;
  const qint64 written = socket_->write(message.data(), static_cast<qint64>(message.size()));
  if (written != static_cast<qint64>(message.size())) return false;
  // Sends of 100 and 50 bytes make 150: a bytesWritten of 100 leaves 50 and stays silent, the next
  // 50 brings SendCompleted.
  unsent_ += written;
  return true;
}

void QtSocket::Close() {
  server_.close();
  if (!socket_) return;
  closing_ = true;
  socket_->disconnect(this);
  // Bytes still waiting leave first, where the destructor's abort drops them. With the signals
  // cut, no SendCompleted follows.
  socket_->disconnectFromHost();
}

void QtSocket::Adopt(QTcpSocket* socket) {
  socket->setParent(this);
  socket_ = socket;
  connect(socket, &QTcpSocket::readyRead, this, [this] { ReadWaiting(); });
  connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) {
    unsent_ -= bytes;
    if (unsent_ <= 0) {
      unsent_ = 0;
      events_.SendCompleted();
    }
  });
  connect(socket, &QTcpSocket::disconnected, this, [this] {
    if (!closing_) events_.Closed(halvar::netplay::kOtherEndClosed);
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError code) {
    // The other end's hanging up also raises disconnected, which reports it; without this test
    // Closed would come twice.
    if (closing_ || code == QAbstractSocket::RemoteHostClosedError) return;
    events_.Closed("The connection failed: " + socket_->errorString().toStdString());
  });
}

void QtSocket::ReadWaiting() {
  while (socket_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->readAll();
    // TCP keeps no message boundaries, so a piece may hold part of a message or several. The view
    // lasts only for the call.
    events_.BytesArrived(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  }
}

}  // namespace halvar::ui::netplay
