// "Edit Ballparks" with its photo panel, the field layout editor and
// "Import Park Layouts": thin windows over the models of src/maintenance.
#pragma once

#include <QDialog>
#include <QLabel>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "maintenance/park_editor.h"
#include "maintenance/park_import.h"
#include "maintenance/park_layout_editor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace halvar::ui {
class DriveFolderList;
}

namespace halvar::ui::maintenance {

// A park picture of the ballparks folder scaled to `size`; a null pixmap when it cannot be loaded.
QPixmap LoadedParkPicture(const std::string& fileName, QSize size);

class ParksWindow : public QDialog {
 public:
  explicit ParksWindow(QWidget* parent = nullptr);
  ~ParksWindow() override;
  void Activate(int park = 0, int year = 0);
  // Whether Save or Cancel left the window (not its close box).
  bool LeftByCommand() const { return leftByCommand_; }
  void SaveParks();
  void CancelParks();
  // A box's entry as the user leaves it (a factor box on every change).
  void Enter(std::string_view box, const QString& text);
  void Refresh();
  QLineEdit* Box(std::string_view name) const;
  QListWidget* ParkList() const { return parkList_; }
  QLineEdit* Search() const { return search_; }
  halvar::maintenance::ParkEditorModel& Model() { return model_; }

 private:
  QWidget* BuildData();
  QWidget* BuildFactors();
  QWidget* BuildPhotos();
  void ShowPhotos();
  void WatchLeaving(QLineEdit* edit, const std::string& key);

  halvar::maintenance::ParkEditorModel model_;
  QListWidget* parkList_ = nullptr;
  QLineEdit* search_ = nullptr;
  QGroupBox* statFrame_ = nullptr;
  QComboBox* years_ = nullptr;
  std::map<std::string, QLineEdit*, std::less<>> boxes_;
  std::map<std::string, QComboBox*, std::less<>> lists_;
  std::array<QRadioButton*, 4> eras_{};
  std::array<QLabel*, 3> photos_{};
  std::array<QLabel*, 3> photoNames_{};
  QListWidget* photoFiles_ = nullptr;
  QLabel* tempImage_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  std::vector<QObject*> leaveWatches_;  // removed before the boxes go
  bool filling_ = false;
  bool leftByCommand_ = false;
};

class ParkLayoutWindow : public QDialog {
 public:
  explicit ParkLayoutWindow(QWidget* parent = nullptr, halvar::maintenance::DrawnPictureLayout drawn = {});
  void Activate();
  // A marker dropped at (x, y) of the picture, as a drag ends there.
  void DropMarker(std::string_view marker, QPoint at);
  void ChoosePicture(const QString& name);
  bool SaveLayout();
  halvar::maintenance::ParkLayoutEditorModel& Model() { return model_; }
  void PlaceMarkers();

 private:
  halvar::maintenance::ParkLayoutEditorModel model_;
  QLabel* picture_ = nullptr;
  QListWidget* pictures_ = nullptr;
  std::array<QComboBox*, 4> sizes_{};
  std::vector<QLabel*> markers_;
  bool filling_ = false;
};

class ParkImportWindow : public QDialog {
 public:
  explicit ParkImportWindow(QWidget* parent = nullptr);
  bool Import();
  halvar::maintenance::ParkImportChoice Choice() const;

 private:
  QCheckBox* layouts_ = nullptr;
  QCheckBox* photos_ = nullptr;
  QCheckBox* info_ = nullptr;
  QCheckBox* factors_ = nullptr;
  QLineEdit* start_ = nullptr;
  QLineEdit* last_ = nullptr;
  halvar::ui::DriveFolderList* folders_ = nullptr;
};

}  // namespace halvar::ui::maintenance
