// The roster form's "Print Player Cards": the club's players listed in the
// roster's order, the statistic set and the card size, and the cards drawn
// on the default printer (a PDF file of the user's choice where none is set
// up) through a painter over Qt's paint devices.
#pragma once

#include <QDialog>
#include <QImage>

#include <memory>
#include <vector>

#include "rosters/card/card_sheet.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPainter;
class QPagedPaintDevice;
class QRadioButton;

namespace halvar::ui::card {

// Draws the sheets on a paged device (a printer or a PDF file, one page a
// sheet) or, without one, on pictures of the sheets at `dpi`.
class QtCardPainter : public rosters::card::CardPainter {
 public:
  explicit QtCardPainter(QPagedPaintDevice* device = nullptr, int dpi = 96);
  ~QtCardPainter() override;
  void BeginSheet(bool landscape) override;
  double PageWidth() const override;
  double PageHeight() const override;
  double TextWidth(const rosters::card::CardFont& font, const std::string& text) const override;
  double LineHeight(const rosters::card::CardFont& font) const override;
  void Text(double x, double y, const rosters::card::CardFont& font, const std::string& text) override;
  void Picture(double x, double y, double width, double height, const std::string& path) override;
  bool PictureSize(const std::string& path, double& width, double& height) const override;
  bool LogoSize(double& width, double& height) const override;
  void Logo(double x, double y, double width, double height) override;
  bool EndSheet() override;
  const std::vector<QImage>& Sheets() const { return sheets_; }

 private:
  QFont FontOf(const rosters::card::CardFont& f) const;
  double Scale() const;  // device units a twip
  QPagedPaintDevice* device_;
  int dpi_;
  bool landscape_ = false;
  bool started_ = false;
  std::unique_ptr<QPainter> painter_;
  QImage image_;
  std::vector<QImage> sheets_;
};

class CardPrinterWindow : public QDialog {
 public:
  // The players of team slot `slot` of club `team` in the roster's order.
  CardPrinterWindow(QWidget* parent, int slot, int team, std::vector<int> order);
  // Each later showing: the list, the heading and the statistic set afresh.
  void Activate(int slot, int team, std::vector<int> order);
  QListWidget* Players() const { return list_; }
  void SelectAll();
  void Unselect();
  void Invert();
  rosters::card::CardSize Size() const;
  void SetSize(rosters::card::CardSize size);
  // The chosen players' cards.
  std::vector<rosters::card::CardValues> ChosenCards() const;
  // "Print Cards" with no question asked: true when every sheet went out.
  bool PrintToPdf(const QString& path);
  std::vector<QImage> PrintToPictures();

 private:
  void PrintCommand();
  int slot_ = 0, team_ = 0;
  std::vector<int> order_;
  QLabel* heading_ = nullptr;
  QListWidget* list_ = nullptr;
  QComboBox* set_ = nullptr;
  QRadioButton* large_ = nullptr;
  QRadioButton* small_ = nullptr;
};

// The roster form's command.
void OpenCardPrinter(QWidget* parent, int slot, int team, const std::vector<int>& order);

}  // namespace halvar::ui::card
