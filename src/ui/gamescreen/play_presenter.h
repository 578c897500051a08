// The game screen's presenter: a play's lines walked one by one into the
// play-by-play rows and the play list, with the pitch icon, the error light,
// the fielding banner over a fielder, the pauses between lines, and the base
// coach's questions put as a Yes/No question. Its waits are timers run in a
// nested event loop, each with its own end; while it shows a play the
// screen's input is held off (the window asks Showing() before it starts
// anything), so no event starts another play or closes the screen.
#pragma once

#include <QFrame>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/after_play_view.h"
#include "engine/phrasing/marker_view.h"
#include "engine/running/base_coach.h"
#include "game/play_show.h"
#include "game/screen_reads.h"
#include "platform/binding.h"
#include "platform/seam.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace halvar::game {
struct Rect;
}

namespace halvar::ui {

class FieldMarkerView;
class PaintedField;

// The play-by-play box: up to 20 rows, the pitch icon at its top right, the
// error light at its bottom right and the batted-ball marker beside its row.
class PlayRowsPanel : public QFrame {
 public:
  explicit PlayRowsPanel(QWidget* parent);
  void Show(const game::PlayRows& rows, int visibleRows);
  void SetPitchIcon(const QString& caption, const QString& tip, bool shown);
  void SetErrorLight(const QString& caption);
  // The head-to-head game's turn light at the box's right, level with the
  // second row: green while this computer's side is to decide, red otherwise.
  void SetTurnLight(bool shown, const QColor& colour);
  // The rows' font and colours, and the frame's colour.
  void SetLook(const game::RowsLook& look);
  const game::RowsLook& Look() const { return look_; }
  QString RowText(int row) const;
  QLabel* PitchIcon() const { return pitchIcon_; }
  QLabel* ErrorLight() const { return errorLight_; }

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void Place();
  void paintEvent(QPaintEvent* e) override;
  game::RowsLook look_;
  QFont rowFont_;  // the rows' font as the look sets it
  std::array<QLabel*, game::kMaxPlayRows + 1> rows_{};
  QLabel* pitchIcon_ = nullptr;
  QLabel* errorLight_ = nullptr;
  QLabel* turnLight_ = nullptr;
  QLabel* ballMarker_ = nullptr;
  int visible_ = 10;
  int markerRow_ = 0;
};

// Every wait is multiplied by this (tests and pictures set 0: each wait
// still lets the events through once, but takes no time).
void SetPlayWaitScale(double scale);
double PlayWaitScale();

// What the presenter asks of the screen it shows plays on. The defaults are
// a screen with no base coach window, no head-to-head link and no
// spectator's pause.
// The play list's rule before each play of a game under way.
inline constexpr int kPlaySeparatorLength = 95;
// Whether a play list's item is such a rule.
bool IsPlayRule(const QListWidgetItem* item);
// A line as the play list holds it: one blank and its first 75 characters.
QString PlayListItemText(const QString& line);

class PresenterScreen {
 public:
  virtual ~PresenterScreen() = default;
  // true holds off the screen's input, false gives it back.
  virtual void HoldInput(bool held) = 0;
  // The base coach's window asked, while the program's windows answer its
  // questions; false when the screen has none (the installed dialogs ask).
  virtual bool AskBaseCoachWindow() { return false; }
  // The open question's window filled afresh for the question put now.
  virtual void RefillBaseCoachWindow() {}
  // A head-to-head link's own question: true when the link asked it.
  virtual bool LinkAsksBaseCoach() { return false; }
  // The head-to-head link told of each single line shown.
  virtual void LinkLineShown(int /*line*/) {}
  // The spectator's pause: `open` gives the pause button back for a moment
  // after a play and says whether it is offered; false takes it away.
  virtual bool OfferSpectatorPause(bool /*open*/) { return false; }
  // A play is about to be shown (the developer's panel may hide first).
  virtual void PlayAboutToShow() {}
  // A play's video runs with "Hide Stats During Video": the screen's stats
  // and pictures go while it is shown (`hidden`), and come back after it.
  virtual void HideStatsForVideo(bool /*hidden*/) {}
};

class ScreenPresenter : public engine::PlayPresenter, public engine::ChanceView {
 public:
  // The screen outlives the presenter.
  ScreenPresenter(PlayRowsPanel* rows, QListWidget* list, PaintedField* field, PresenterScreen& screen);
  ~ScreenPresenter() override;
  ScreenPresenter(const ScreenPresenter&) = delete;
  ScreenPresenter& operator=(const ScreenPresenter&) = delete;

  // Installed while the screen is up, for the engine's shown plays and the decisions' lines.
  void Install();
  void Uninstall();

  bool Showing() const { return showing_ > 0; }
  // The engine's call after a pitch it shows (a person's game).
  bool ShowsPlays() const override { return true; }
  void PlayResolved() override;
  void ShowPlay() override;
  // A watched computer game: its pitch was played with nothing shown (so it
  // decides as an unwatched one); its lines are walked now.
  void ShowWatchedPlay();
  // The decisions' lines and questions.
  void ShowPlayLine(int line) override;
  void ShowQuietPlayLine(int line) override { ShowSubstitutionLine(line); }
  void AskBaseCoach() override;
  // A lineup change's announcement between plays.
  void ShowSubstitutionLine(int line);
  // The pause the screen makes between two play lines, at the game's speed.
  void PauseBetweenPlayLines() { Pause(); }
  // The lines written since `from` (a lineup change's), or with `from` 0
  // the lines written after the last play shown (the computer's changes
  // between plays), each shown as an announcement. Lines of a play that
  // was never shown are passed over.
  void ShowAnnouncements(int from = 0);
  // A game taken up again: its last lines stand in the rows until a play is
  // shown; with `overShownLines` they replace the rows' lines (a game played
  // ahead unseen).
  void ShowLastLines(const std::vector<std::string>& lines, bool overShownLines = false);
  // The game reset under the screen (the last play taken back): nothing of
  // the play shown before stays, its rows, ball marker, banners, error light
  // and sounds; the play list keeps the game so far.
  void ClearShownPlay();

  // Still and silent: the screen puts its park's animator in force (a test
  // its own over it), and its sounds once they start.
  platform::Binding<game::PlayAnimator>& AnimatorBinding() { return animator_; }
  platform::Binding<game::PlaySounds>& SoundsBinding() { return sounds_; }
  // The head-to-head opponent the presenter waits on: none by default (no
  // link sends it anything yet); a test puts one that never answers in force
  // with a platform::ScopedBinding to see the waits give up.
  platform::Binding<game::PlayPeer>& PeerBinding() { return peer_; }

  // What tests look at.
  const game::PlayRows& Rows() const { return rows_; }
  QLabel* Banner() const { return banner_; }
  QLabel* EjectedIcon() const { return ejected_; }
  QLabel* InjuredIcon() const { return injured_; }
  QLabel* MilestoneBanner() const { return milestone_; }
  FieldMarkerView& Marker() const { return *marker_; }
  int PlaysShown() const { return playsShown_; }
  int QuestionsAsked() const { return questionsAsked_; }
  const std::string& Notes() const { return notes_; }
  const std::string& PitchSequence() const { return pitchSequence_; }
  // Called at every wait; does nothing, and a test looks at the screen
  // mid-walk through a platform::ScopedSeam on it.
  platform::Seam<void()>& WaitSeam() { return waitSeam_; }

 private:
  void Walk(bool settleAfter);
  void ShowOneLine(int line, bool substitution);
  void PrepareScreen();
  void Exits();
  void FirstPopups();
  void FirstPopupStep(const game::KeptPlay& play);
  void Finish();
  void ApplyRowsLook();
  void BuildMarker(const std::string& kind);
  // What the play's step clears before a watched play is walked.
  void KeepPlay();
  void RaiseBanner(int grade);
  void RaiseLineIcons(int line);
  void PlaceOver(QLabel* icon, const game::Rect& picture);
  void BlinkAway(QLabel* icon);
  void SpectatorMoment();
  void ShowMilestone();
  void NoteShown();
  void Wait(int millis);
  void Pause();
  void WaitForPeerView();
  // A line shown on its own is listed as its row shows it (55 characters); the walk lists 75.
  void ListLine(int line, bool asRow = false);
  void ListText(const std::string& line, bool asRow = false);  // a line the rows show, into the play list
  int RowsInUse() const;

  PlayRowsPanel* panel_;
  QListWidget* list_;
  PaintedField* field_;
  PresenterScreen& screen_;
  QLabel* banner_ = nullptr;
  QLabel* ejected_ = nullptr;
  QLabel* injured_ = nullptr;
  QLabel* milestone_ = nullptr;
  std::unique_ptr<FieldMarkerView> marker_;
  game::KeptPlay kept_;
  bool markerShown_ = false;  // the play's marker was built
  bool statsHidden_ = false;  // the stats went for the play's video
  game::PlayRows rows_;
  game::PlayAnimator stillAnimator_;
  game::PlaySounds silentSounds_;
  game::PlayPeer noPeer_;
  platform::Binding<game::PlayAnimator> animator_{stillAnimator_};
  platform::Binding<game::PlaySounds> sounds_{silentSounds_};
  platform::Binding<game::PlayPeer> peer_{noPeer_};
  platform::Seam<void()> waitSeam_{[] {}};
  // The play whose lines were walked: how many, and the last one's text, so
  // that a later play's lines are never taken for this one's.
  int shownThrough_ = 0;
  std::string shownLastText_;
  int showing_ = 0;
  bool questionOpen_ = false;
  // The engine's presenter, chance view and marker view while installed.
  struct Bound {
    Bound(ScreenPresenter& presenter, engine::MarkerView& marker);
    platform::ScopedBinding<engine::PlayPresenter> presenter;
    platform::ScopedBinding<engine::ChanceView> chance;
    platform::ScopedBinding<engine::MarkerView> marker;
  };
  std::optional<Bound> bound_;
  int playsShown_ = 0;
  int questionsAsked_ = 0;
  int listedLines_ = 0;  // lines of the current play already in the list
  std::string notes_;
  std::string pitchSequence_;
  std::string pitchCaption_;
};

}  // namespace halvar::ui
