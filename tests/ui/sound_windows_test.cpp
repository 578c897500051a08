// The sound windows offscreen on 1927 AL, and the real players and voice
// heard through a PulseAudio null sink when a server can be started.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QAudioDecoder>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "game/game_session.h"
#include "game/sound/game_sounds.h"
#include "game/sound/plate_music.h"
#include "game/sound/sound_install.h"
#include "game/sound/narrator.h"
#include "game/sound/speech_text.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/watched_game.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "season/box/box_file.h"
#include "support/game_fixture.h"
#include "support/test_dialogs.h"
#include "ui/editors/modify_player_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/plate_music_window.h"
#include "ui/gamescreen/sound_effects_window.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/gamescreen/translation_editor_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
namespace snd = game::sound;

// Runs a nested event loop for the given time, so timers, queued signals and the players' own
// events keep being served. A plain sleep would block them, and a player polled between sleeps
// might never change state.
void Wait(int millis) {
  QEventLoop loop;
  QTimer::singleShot(millis, &loop, &QEventLoop::quit);
  loop.exec();
}

// Gives each test a season, a sounds folder and test dialogs in place of the real ones. The season
// is a member, so it is built before SetUp asks whether it is installed. When SetUp skips, the
// body does not run but TearDown does, and resetting the still empty optional does nothing.
class SoundWindowsTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, since no QWidget may be constructed before a
  // QApplication exists.
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    // The folder is read from the league state, so this can only follow the installed check above.
    sounds_ = platform::HostPath(league::League().folders.SoundsFolder);
    std::filesystem::create_directories(sounds_);
  }
  void TearDown() override { dialogsBound_.reset(); }
  testing::SeasonGame season_{"1927", "AL"};
  testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::filesystem::path sounds_;
};

TEST_F(SoundWindowsTest, ThePronunciationEditorSavesAWordAndShowsItAgain) {
  // The table is shared by the whole process, so it is emptied for the counts of 1 and 2 below to
  // be this test's own saves.
  snd::Pronunciations().Clear();
  TranslationEditorWindow window;
  window.show();
  EXPECT_FALSE(window.SaveButton()->isEnabled());
  // The surrounding spaces are deliberate: the label below must show the word without them.
  window.NameBox()->setText("  Worcester ");
  window.TranslationBox()->setText("Wooster, Mass");
  ASSERT_TRUE(window.SaveButton()->isEnabled());
  window.SaveButton()->click();
  EXPECT_EQ(window.SavedLabel()->text().toStdString(), "'Worcester' - 'Wooster, Mass' Saved!");
  EXPECT_TRUE(window.NameBox()->text().isEmpty());
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/translation-editor.png"));
  // The file reads back with the comma kept.
  snd::PronunciationTable back;
  // Loading into a fresh table shows what reached the file, not what the shared table holds in
  // memory. The entries are counted from 1, so the count is asserted before Text(1) is read.
  ASSERT_TRUE(snd::LoadPronunciationTable(back, snd::PronunciationFilePath()).ok);
  ASSERT_EQ(back.Count(), 1);
  EXPECT_EQ(back.Text(1), "Wooster, Mass");
  // Typing the word in another case shows its pronunciation; more letters empty it.
  window.NameBox()->setText("WORCESTER");
  EXPECT_EQ(window.TranslationBox()->text().toStdString(), "Wooster, Mass");
  // The match is on the whole word: one letter past a saved word must clear the old pronunciation,
  // not leave it beside a word it does not belong to.
  window.NameBox()->setText("WORCESTERS");
  EXPECT_TRUE(window.TranslationBox()->text().isEmpty());
  // A quote leading the pronunciation would read as a quoted field: refused with
  // a message and nothing written. One inside it is saved as typed.
  window.NameBox()->setText("Say");
  window.TranslationBox()->setText("\"hey\"");
  window.SaveButton()->click();
  // The message lands in the bound test dialogs, so nothing waits for a person to close it.
  EXPECT_FALSE(dialogs_.messages.empty());
  EXPECT_EQ(snd::Pronunciations().Count(), 1);
  // The name is not typed again: the label below shows that the refused save left "Say" in its
  // box.
  window.TranslationBox()->setText("say \"hey\"");
  window.SaveButton()->click();
  EXPECT_EQ(window.SavedLabel()->text().toStdString(), "'Say' - 'say \"hey\"' Saved!");
  EXPECT_EQ(snd::Pronunciations().Count(), 2);
}

TEST_F(SoundWindowsTest, TheCustomEffectsWindowSavesItsSlotsCutToThirtyCharacters) {
  // Four bytes are enough here, since this test works only with the names of the files and never
  // plays them.
  std::ofstream(sounds_ / "my-own-bat.wav") << "RIFF";
  // The name is 36 + 4 = 40 characters long. Cut to thirty it loses the extension and six of the
  // x's, which leaves exactly the thirty x's expected after the save.
  const std::string longName = std::string(36, 'x') + ".wav";
  std::ofstream(sounds_ / longName) << "RIFF";
  std::ofstream(sounds_ / "Organ.WAVE") << "RIFF";  // the list's "*.wav*" takes it
  std::ofstream(sounds_ / "notes.txt") << "text";
  SoundEffectsWindow window;
  window.show();
  // The two lower-case names and Organ.WAVE make three; notes.txt must not be counted.
  ASSERT_EQ(window.Files()->count(), 3);
  EXPECT_FALSE(window.Files()->findItems("Organ.WAVE", Qt::MatchExactly).isEmpty());
  // ClickSlot counts rows from 1 while the grid's items count from 0, so slot 1 is read back as
  // item(0, 1). Column 1 holds the file name and column 0 the label.
  window.ClickSlot(1, 1, false);  // nothing chosen: no change
  EXPECT_TRUE(window.Grid()->item(0, 1)->text().isEmpty());
  const auto choose = [&](const std::string& name) {
    window.Files()->setCurrentItem(window.Files()->findItems(QString::fromStdString(name), Qt::MatchExactly).value(0));
  };
  choose("my-own-bat.wav");
  window.ClickSlot(2, 1, false);
  window.ClickSlot(2, 0, false);  // the label column changes nothing
  choose(longName);
  // Rows do not follow the order of the record: slot 21 is stored at index 4 and slot 2 at index
  // 10, as the checks after the save show.
  window.ClickSlot(21, 1, false);
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/sound-effects-window.png"));
  ASSERT_TRUE(window.Save());
  // The setup is loaded again so that the checks see what was saved, not values still in memory.
  league::LoadGameSetup();
  const auto& setup = league::League().setup.GameSetup;
  EXPECT_EQ(platform::Trim(setup.Get(gs::SoundEffectFileNames[10])), "my-own-bat.wav");  // basic hit 2
  EXPECT_EQ(setup.Get(gs::SoundEffectFileNames[4]), std::string(30, 'x'));            // cheer 1
  // This changes slot 2 without a Save, so Fill has to bring the saved name back from the setup.
  window.ClickSlot(2, 1, true);
  window.Fill();  // unsaved edits are dropped
  EXPECT_EQ(window.Grid()->item(1, 1)->text().toStdString(), "my-own-bat.wav");
}

// Both windows are built once for the run and only hidden; each showing
// reads the setup again or empties the boxes, as the window's own rule says.
TEST_F(SoundWindowsTest, TheEffectsAndTranslationWindowsAreKeptAndRefreshedAtEachShowing) {
  QWidget owner;
  // Must be called before the window is shown: showing it blocks in a modal loop, and only a timer
  // already set can fire inside that loop. The action then finds the window as the active modal
  // widget and closes it, which lets the blocked call return.
  const auto onModal = [](auto act) {
    QTimer::singleShot(100, [act] { act(QApplication::activeModalWidget()); });
  };
  // Finds a button by its exact text, so the mnemonic's ampersand is part of it: "&Cancel" matches
  // and "Cancel" does not.
  const auto button = [](QWidget* w, const char* text) {
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    // The cast gives both returns the type QPushButton*; a bare nullptr would make the lambda's
    // deduced return types disagree.
    return static_cast<QPushButton*>(nullptr);
  };
  // A QPointer turns null when its window is destroyed. Being still set after both showings
  // therefore proves the window was kept, which equal addresses alone would not, as a new window
  // could reuse the old one's memory.
  QPointer<SoundEffectsWindow> effects[2];
  onModal([&](QWidget* w) {
    effects[0] = dynamic_cast<SoundEffectsWindow*>(w);
    if (!effects[0]) return;
    // The name goes straight into the grid and is then cancelled, so it could reappear only if the
    // second showing failed to read the setup again.
    effects[0]->Grid()->item(0, 1)->setText("unsaved.wav");
    button(w, "&Cancel")->click();
  });
  ShowSoundEffectsWindow(&owner);
  onModal([&](QWidget* w) {
    effects[1] = dynamic_cast<SoundEffectsWindow*>(w);
    if (effects[1]) button(w, "&Cancel")->click();
  });
  ShowSoundEffectsWindow(&owner);
  ASSERT_TRUE(effects[0]);
  EXPECT_EQ(effects[0].data(), effects[1].data());
  EXPECT_TRUE(effects[0]->Grid()->item(0, 1)->text().isEmpty()) << "the cancelled edit is gone";

  QPointer<TranslationEditorWindow> editor[2];
  // Starts false and is set only inside the second showing, so a callback that never found the
  // editor fails the test as well.
  bool emptied = false;
  onModal([&](QWidget* w) {
    editor[0] = dynamic_cast<TranslationEditorWindow*>(w);
    if (!editor[0]) return;
    editor[0]->NameBox()->setText("Worcester");
    button(w, "Exit")->click();
  });
  ShowTranslationEditor(&owner, false);
  onModal([&](QWidget* w) {
    editor[1] = dynamic_cast<TranslationEditorWindow*>(w);
    if (!editor[1]) return;
    emptied = editor[1]->NameBox()->text().isEmpty() && !editor[1]->SaveButton()->isEnabled();
    button(w, "Exit")->click();
  });
  ShowTranslationEditor(&owner, false);
  ASSERT_TRUE(editor[0]);
  EXPECT_EQ(editor[0].data(), editor[1].data());
  EXPECT_TRUE(emptied) << "each showing starts with empty boxes and the buttons off";
}

// Every made sound decodes, has its length and is not silent.
TEST(MadeSounds, EveryOneDecodesToASoundOfItsLength) {
  // A plain TEST has no fixture to make the application, and the decoder needs one to deliver its
  // signals.
  EnsureTestApplication();
  const std::filesystem::path made = HALVAR_BUILT_SOUNDS;
  if (!std::filesystem::exists(made)) GTEST_SKIP() << "the sounds were not made in this build (no python3)";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(made)) {
    if (entry.path().extension() != ".mp3") continue;
    SCOPED_TRACE(entry.path().filename().string());
    QAudioDecoder decoder;
    decoder.setSource(QUrl::fromLocalFile(QString::fromStdString(entry.path().string())));
    double peak = 0;
    qint64 micros = 0;
    bool done = false, failed = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
      const QAudioBuffer b = decoder.read();
      // Durations are in microseconds and add up buffer by buffer; the 50000 asked for below is a
      // twentieth of a second.
      micros += b.duration();
      if (b.format().sampleFormat() == QAudioFormat::Int16) {
        const auto* d = b.constData<qint16>();
        // Dividing by 32768 puts full scale at 1.0, so a sample of 16384 counts as 0.5. The
        // absolute value is taken as an int, where even -32768 fits. Float samples below are on
        // that scale already.
        for (qsizetype k = 0; k < b.sampleCount(); ++k) peak = std::max(peak, std::abs(d[k]) / 32768.0);
      } else if (b.format().sampleFormat() == QAudioFormat::Float) {
        const auto* d = b.constData<float>();
        for (qsizetype k = 0; k < b.sampleCount(); ++k) peak = std::max(peak, double(std::abs(d[k])));
      }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
    // The overload has to be named because error is both a getter and a signal. It sets done as
    // well as failed, so the loop ends at once and does not run out its ten seconds.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&] { failed = done = true; });
    decoder.start();
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The assertion ends the whole test at the first file that fails or times out; the trace set
    // above names that file.
    ASSERT_TRUE(done && !failed) << decoder.errorString().toStdString();
    EXPECT_GT(micros, 50000);
    EXPECT_GT(peak, 0.05);
    ++checked;
  }
  // A folder without any mp3 would pass every check in the loop by never entering it, so it has to
  // fail here.
  EXPECT_GT(checked, 0);
}

// A PulseAudio server of its own with a null sink, recorded by parec. It
// must start before the process first touches sound, as each test's own
// process does under ctest: the players keep the server they met first.
class NullSink {
 public:
  // The process id in the folder name keeps tests running side by side from sharing a server or a
  // recording. Anything left under the same name is removed first.
  explicit NullSink(const std::filesystem::path& dir) : dir_(dir.string() + "-" + std::to_string(getpid())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Both variables are set in this process, so the commands started below inherit them and the
    // players created later here look for the same server.
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (dir_ / "pulse").c_str(), 1);
    if (std::system("command -v pulseaudio >/dev/null && command -v parec >/dev/null") != 0) {
      why_ = "pulseaudio or parec is not installed";
      return;
    }
    // Staying in the foreground keeps the server a direct child, so the id from Spawn is the one
    // to signal. With -n the default script is not read, which is why the modules are loaded by
    // name.
    const std::string start = "pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n"
                              " --load=module-native-protocol-unix --load='module-null-sink sink_name=halvar'"
                              " --load=module-always-sink >'" + (dir_ / "pulse.log").string() + "' 2>&1";
    server_ = Spawn(start);
    // Asks up to fifty times with a tenth of a second between, so about five seconds. The loop
    // does not report whether it gave up; the next command decides that.
    for (int k = 0; k < 50 && std::system("pactl info >/dev/null 2>&1") != 0; ++k) usleep(100000);
    if (std::system("pactl set-default-sink halvar >/dev/null 2>&1") != 0) {
      why_ = "no PulseAudio server could be started here";
      return;
    }
    recording_ = dir_ / "recording.wav";
    recorder_ = Spawn("parec -d halvar.monitor --file-format=wav '" + recording_.string() + "'");
    // Gives the recorder time to connect, so that the beginning of the first sound is not missed.
    usleep(300000);
  }
  ~NullSink() {
    // The recorder goes first, while its server is still there. Either id may still be -1 when the
    // constructor returned early, which Stop ignores.
    Stop(recorder_);
    Stop(server_);
  }
  // Empty means the sink is up and recording; otherwise it holds the reason, which callers use to
  // skip.
  const std::string& Why() const { return why_; }
  std::uintmax_t Recorded() const {
    std::error_code ec;
    // The error_code form does not throw for a missing file; it then returns the largest
    // uintmax_t, not zero.
    return std::filesystem::file_size(recording_, ec);
  }
  // The loudest sample of the recording so far (16-bit samples after a 44-byte header).
  double Peak() const {
    // Reads the whole recording again at each call, so a call costs more as the file grows. A file
    // that cannot be opened gives a peak of 0.
    std::ifstream in(recording_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    double peak = 0;
    // The recorder may still be writing, so the k + 1 test leaves out a last sample of which only
    // one byte has arrived.
    for (std::size_t k = 44; k + 1 < bytes.size(); k += 2) {
      // Low byte first: the bytes 00 40 make 0x4000, or 16384, a level of 0.5. The low byte is
      // taken unsigned because a negative char would spread its sign over the high byte.
      const int v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[k]) | (bytes[k + 1] << 8));
      peak = std::max(peak, std::abs(v) / 32768.0);
    }
    return peak;
  }

 private:
  // The "exec" in front makes the shell replace itself with the command, so the returned id
  // belongs to the program itself and a signal reaches it. A failed fork returns -1.
  static pid_t Spawn(const std::string& command) {
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
      // Reached only if the shell could not be run. _exit leaves without the exit handlers and
      // buffered output copied from the parent.
      _exit(127);
    }
    return pid;
  }
  // Asks the process to end, waits up to about a second (50 times 20 ms), then kills it. Both ways
  // reap the child, so no zombie is left.
  static void Stop(pid_t pid) {
    // The guard matters: kill with -1 would signal every process this user may signal, and 0 the
    // test's own process group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int k = 0; k < 50; ++k) {
      if (waitpid(pid, nullptr, WNOHANG) == pid) return;
      usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  std::filesystem::path dir_, recording_;
  pid_t server_ = -1, recorder_ = -1;
  std::string why_;
};

TEST(HeardSounds, AMadeEffectAndTheNarratorReachTheSink) {
  EnsureTestApplication();
  const std::filesystem::path made = HALVAR_BUILT_SOUNDS;
  if (!std::filesystem::exists(made / "QVT Cheer Loud 1.mp3")) GTEST_SKIP() << "the sounds were not made in this build";
  // Made before the players and the voice, which must find this server when they first open sound.
  NullSink sink(std::filesystem::path(HALVAR_TEST_OUTPUT) / "null-sink");
  if (!sink.Why().empty()) GTEST_SKIP() << sink.Why();
  QObject owner;
  MediaPlayers players(&owner);
  players.SetVolume(3, 100);
  players.Play(3, (made / "QVT Cheer Loud 1.mp3").string());
  QElapsedTimer clock;
  clock.start();
  // Playing as the game asks it, until the effect has played through.
  bool started = false, ended = false;
  while (!ended && clock.elapsed() < 15000) {
    Wait(50);
    const bool playing = players.Playing(3);
    // Started is remembered because the player may not report playing at the first polls; without
    // it the loop would take that for the end of the effect.
    started = started || playing;
    ended = started && !playing;
  }
  EXPECT_TRUE(ended) << "the effect did not play to its end within 15 s";
  // The recorder writes what it heard in its own time: a busy machine is given 5 s.
  const auto heardWithin = [](const std::function<bool()>& heard) {
    QElapsedTimer waited;
    waited.start();
    while (!heard() && waited.elapsed() < 5000) Wait(100);
  };
  heardWithin([&] { return sink.Peak() > 0.02; });
  EXPECT_GT(sink.Peak(), 0.02) << "the recording stayed silent";

  Voice voice(&owner);
  if (!voice.Ready()) GTEST_SKIP() << "no speech engine";
  const auto before = sink.Recorded();
  voice.SetVolume(100);
  const std::string line = "Ruth hits a long drive to right field";
  voice.Say(line, true);
  // The clock is restarted so that the limit, which depends on the line spoken, is not used up by
  // the time the effect took.
  clock.restart();
  while (voice.Speaking() && clock.elapsed() < snd::SpeakWaitLimitMillis(line)) Wait(50);
  EXPECT_FALSE(voice.Speaking()) << "the voice was not ready again in time";
  heardWithin([&] { return sink.Recorded() > before; });
  EXPECT_GT(sink.Recorded(), before);
}

TEST_F(SoundWindowsTest, ThePlateMusicWindowAssignsRemovesAndMarksTheBoo) {
  auto& player = league::TeamLoader().GamePlayers[1][1];
  player.Set(records::player::FirstName, "Lou");
  player.Set(records::player::LastName, "Walker");
  player.Set(records::player::BooMark, std::uint8_t{0});
  // The road value is 1 but the mark is 0, so the record counts as unmarked and the tick must
  // start off in spite of the 1.
  player.Set(records::player::BooOnTheRoad, std::uint8_t{1});
  const auto music = sounds_ / "walkup-tune.mp3";
  std::ofstream(music) << "tune";
  std::ofstream(sounds_ / "Fanfare.MP3.old") << "tune";  // the list's "*.mp3*" takes it
  PlateMusicWindow window(player);
  window.show();
  EXPECT_FALSE(window.Files()->findItems("Fanfare.MP3.old", Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(window.Files()->findItems("notes.txt", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(window.BooCheck()->isChecked());  // an old record starts unmarked
  EXPECT_FALSE(window.Assign());                 // no file chosen
  window.Files()->setCurrentItem(window.Files()->findItems("walkup-tune.mp3", Qt::MatchExactly).value(0));
  ASSERT_TRUE(window.Assign());
  // The names are read back from the record and trimmed, and the file name is built from the last
  // name first, so the test finds the file the window made.
  const std::string last = platform::Trim(player.Get(records::player::LastName));
  const std::string first = platform::Trim(player.Get(records::player::FirstName));
  const auto target = sounds_ / snd::PlateMusicFileName(last, first);
  EXPECT_TRUE(std::filesystem::exists(target));
  // The folder list opens a folder within, and the folder above, at a double click: the file list follows.
  std::filesystem::create_directory(sounds_ / "Tunes");
  std::ofstream(sounds_ / "Tunes" / "organ.mp3") << "tune";
  window.ShowFolder(QString::fromStdString(sounds_.string()));
  // Returns nothing because ASSERT_NE needs a void function; a failure leaves only this lambda,
  // not the test. The signal is emitted directly in place of a simulated double click.
  const auto openFolder = [&window](const QString& name) {
    auto* item = window.Folders()->findItems(name, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << name.toStdString();
    emit window.Folders()->itemDoubleClicked(item);
  };
  openFolder("Tunes");
  EXPECT_FALSE(window.Files()->findItems("organ.mp3", Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(window.Files()->findItems("walkup-tune.mp3", Qt::MatchExactly).isEmpty());
  openFolder("..");
  EXPECT_FALSE(window.Files()->findItems("walkup-tune.mp3", Qt::MatchExactly).isEmpty());
  QApplication::processEvents();
  EXPECT_TRUE(window.grab().save(HALVAR_TEST_OUTPUT "/plate-music-window.png"));
  ASSERT_TRUE(window.DeleteMusic());
  EXPECT_EQ(std::filesystem::file_size(target), 0u);  // emptied: an empty file plays nothing
  // Only the player's own file is emptied; the tune it was assigned from must stay.
  EXPECT_TRUE(std::filesystem::exists(music));
  window.BooCheck()->setChecked(true);
  window.Exit();
  EXPECT_EQ(player.Get(records::player::BooOnTheRoad), 1);

  // Through its opener the window is built once and only hidden by Exit; the
  // next opening shows it for the player asked for, with his own boo tick.
  auto& other = league::TeamLoader().GamePlayers[1][2];
  other.Set(records::player::FirstName, "Ty");
  other.Set(records::player::LastName, "Ruffing");
  other.Set(records::player::BooMark, std::uint8_t{99});  // marked already: his own 0 stands
  other.Set(records::player::BooOnTheRoad, std::uint8_t{0});
  QWidget owner;
  QPointer<PlateMusicWindow> seen[2];
  QString title;
  // Starts true, so the final check holds only if a showing really read an unticked box.
  bool tick = true;
  for (int k = 0; k < 2; ++k) {
    // The timer is set before the opener blocks. k is captured by value, while title and tick are
    // shared, so what remains at the end is from the second showing, Ty Ruffing's.
    QTimer::singleShot(100, [&, k] {
      seen[k] = dynamic_cast<PlateMusicWindow*>(QApplication::activeModalWidget());
      if (!seen[k]) return;
      title = seen[k]->windowTitle();
      tick = seen[k]->BooCheck()->isChecked();
      seen[k]->Exit();
    });
    editors::OpenPlateMusic(&owner, k == 0 ? player : other);
  }
  ASSERT_TRUE(seen[0]);
  EXPECT_EQ(seen[0].data(), seen[1].data());
  EXPECT_EQ(title.toStdString(), "Ty Ruffing Plate Music");
  EXPECT_FALSE(tick);
}

// A watched computer game with the real players and voice, the narrator
// announcing: the sounds change nothing, so the box is the one the same
// watched game leaves played headless (play-game --watched).
TEST_F(SoundWindowsTest, AWatchedGameWithSoundAndTheNarratorLeavesTheBoxOfTheHeadlessWatchedGame) {
  const auto box = season::BoxFileHostPath({game::kFinishedGameBox, false});
  // Played before the sink and the sound settings exist. The teams 1 and 2 and the seed 1927 are
  // the ones used again below; different ones would give a different box.
  const std::string headless = halvar::testing::WatchedBoxHeadless(1, 2, 1927);
  // Rules out a match of two empty texts, since a box that cannot be read counts as "" in the
  // comparison at the end.
  ASSERT_GT(headless.size(), 1000u);
  NullSink sink(std::filesystem::path(HALVAR_TEST_OUTPUT) / "null-sink-game");
  snd::InstallGameSounds(HALVAR_BUILT_SOUNDS);
  setenv("HALVAR_SOUND", "1", 1);
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::PlaySpeed, std::uint8_t{0});
  setup.Set(gs::ShowChalkboard, std::uint8_t{0});
  setup.Set(gs::GreatPoorPlayIcon, std::uint8_t{0});
  setup.Set(gs::SoundEffectsOn, std::uint8_t{1});
  setup.Set(gs::UseNarrator, std::int16_t{1});
  setup.Set(gs::BatterAnnouncements, std::int16_t{2});
  setup.Set(gs::PitcherAnnouncements, std::int16_t{1});
  SetPlayWaitScale(1);
  // Seeded directly before the game: the box can match only if both games draw the same random
  // numbers in the same order.
  formulas::SeedRandom(1927);
  {
    // The inner scope destroys the screen before the sound variable and the wait scale are put
    // back.
    GameScreenWindow screen;
    auto& session = screen.Session();
    ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
    session.WatchComputerGame(true);
    screen.SetAskPreferences(false);
    screen.SetShowGameOverWindow(false);
    screen.show();
    screen.Activate();
    QApplication::processEvents();
    screen.PauseCommand()->click();
    // Bounded by a number of passes, not by time, so a game that never ends fails at the assertion
    // below and does not hang the run.
    for (int k = 0; k < 200000 && !screen.GameOverShown(); ++k) QApplication::processEvents();
    ASSERT_TRUE(screen.GameOverShown());
  }
  unsetenv("HALVAR_SOUND");
  SetPlayWaitScale(0);
  EXPECT_EQ(platform::ReadWholeFile(box).value_or(""), headless);
  // Without a server the comparison of the boxes still counts; only the check for loudness is left
  // out.
  if (sink.Why().empty()) {
    EXPECT_GT(sink.Peak(), 0.02) << "the game was silent";
  }
}

}  // namespace
}  // namespace halvar::ui
