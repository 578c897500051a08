// The table of game preferences: every row a field of the setup record, with
// its control, how it is stored and shown and its value in a new setup. The
// compiler checks each row against the record's layout.
#include "season/setup/preferences.h"

#include <array>

namespace halvar::season {
namespace {

using T = PreferenceTab;
using W = PreferenceWidth;
using C = PreferenceControl;
using S = StoredBy;

// Five items, so indexes 0 to 4, shared by lists that store them differently. StatBoxSize stores
// the index itself, and its new value 2 is Medium. PlayCallBoxSize has an indexOffset of 1, so its
// new value 3 is index 2, again Medium. Inserting or reordering a size changes what the numbers
// already stored mean in every list that uses this text.
constexpr std::string_view kSizes = "Extra Small|Small|Medium|Large|Extra Large";
// The stored number is the position in this text, for the pitcher's box and the batter's alike: 0
// hides nothing more than its name None says, and both rows start at 3, Bottom Corner.
constexpr std::string_view kStatBoxPlaces = "None|Below Scoreboard|Top Corner|Bottom Corner";
// Shared by the two report style lists, which start at different items: ReportStyle at 1,
// Document, and BoxReportStyle at 0, Traditional.
constexpr std::string_view kReportStyles = "Traditional|Document|Html";
// Written out by PreferenceItems this is ten items. "Never" takes index 0, so the stored number
// equals the inning: 7 selects "Inning 7 and later". Another item placed before the range would
// break that match.
constexpr std::string_view kInnings = "Never|Inning %1..9 and later";

// These builders exist so that a row names only what its kind of control needs. A check has its
// text in caption and leaves the control name and items empty. Its state is 1 only when the stored
// value is 1, so a row that can hold other numbers needs a Shown call to say what they become.
constexpr GamePreference Check(std::string_view field, W width, std::size_t offset, T tab, std::string_view frame,
                               std::string_view caption, S by, int newValue) {
  // The values are given by position, so they must follow the order in which GamePreference
  // declares its members. Members after newValue take their defaults: no new text, an indexOffset
  // of 0, an empty scroll range, no replacement of stored values and no tool tip.
  return {field, width, offset, tab, frame, C::Check, {}, caption, {}, by, newValue};
}
// The new value is the number stored in the record, not the index in the list; the two differ when
// an indexOffset is given. LineupFontSize has new value 10 and offset 5: index 5 of "%5..20" is
// the item "10".
constexpr GamePreference List(std::string_view field, W width, std::size_t offset, T tab, std::string_view frame,
                              std::string_view control, std::string_view label, std::string_view items, S by,
                              int newValue, int indexOffset = 0) {
  // An empty item text has a meaning of its own: ControlValue then returns the index without
  // checking it against a count, as the voice list needs.
  GamePreference p{field, width, offset, tab, frame, C::List, control, label, items, by, newValue};
  // Set by name because newText stands between newValue and indexOffset in the struct.
  p.indexOffset = indexOffset;
  return p;
}
// Option buttons are fixed at one byte and have no indexOffset, so the stored number is the
// button's position. For ResultBias 0 is "None" and 2 is "Human Team Vs Comp". Everywhere a list
// index is handled these rows take the same path as List, -1 included.
constexpr GamePreference Options(std::string_view field, std::size_t offset, T tab, std::string_view frame,
                                 std::string_view control, std::string_view items, S by, int newValue) {
  return {field, W::Byte, offset, tab, frame, C::Options, control, {}, items, by, newValue};
}
// The list's name goes into control, where a lone check has nothing. CopySavedPreferences picks
// items by comparing this name, so its spelling, capitals included, must match there:
// "ChalkBoardIconList" is one such name. Items stored by Ok, such as the post-play pop-ups, are
// copied row by row and do not depend on it.
constexpr GamePreference Item(std::string_view field, W width, std::size_t offset, T tab, std::string_view frame,
                              std::string_view list, std::string_view text, S by, int newValue) {
  // Items stay empty here because the row is itself one item; the whole list appears only as the
  // run of rows sharing its name.
  return {field, width, offset, tab, frame, C::Item, list, text, {}, by, newValue};
}
// A scroll bar is stored by the save and not by a handler of its own, so StoredBy is no parameter.
// The low and high given here limit the control; a Shown call is separate and decides which stored
// numbers are replaced. VideoSpeed uses both: 0 to 200 for each, with 30 as the replacement.
constexpr GamePreference Scroll(std::string_view field, W width, std::size_t offset, T tab, std::string_view frame,
                                std::string_view control, std::string_view label, int low, int high, int newValue) {
  GamePreference p{field, width, offset, tab, frame, C::Scroll, control, label, {}, S::Save, newValue};
  // Both ends default to 0, and ControlValue clamps to them, so without this line a scroll bar
  // would show 0 for any stored value.
  p.low = low, p.high = high;
  return p;
}
// Colours take four bytes and are stored on the click. SaveSettings and the main button's copies
// therefore pass these rows by, and a colour changed only in PreferenceControls would not reach
// the record through them. ControlValue hands the number on unchanged.
constexpr GamePreference Colour(std::string_view field, std::size_t offset, T tab, std::string_view frame,
                                std::string_view caption, int newValue) {
  return {field, W::Long, offset, tab, frame, C::Colour, {}, caption, {}, S::Click, newValue};
}
// A hidden row still earns its place: RestoreNewPreferences walks the whole table, so the reset
// reaches array elements that no control shows. The main button's copy skips the kind, so elements
// 8 to 15 of PostPlayPopups keep what the record holds when the window is confirmed.
constexpr GamePreference Hidden(std::string_view field, W width, std::size_t offset, T tab, S by, int newValue) {
  // The frame is empty as well, so a hidden row can never be taken for one of the box printouts,
  // which are recognised by their frame.
  return {field, width, offset, tab, {}, C::Hidden, {}, {}, {}, by, newValue};
}

// The frame texts group the rows within a tab. One of them also steers the code: CopyOkPreferences
// compares a row's frame with the literal "Box Printouts" to decide which of its two copies takes
// the row. Changing kPrintouts means changing that literal too, or the four printout checks would
// be copied with the display rows.
constexpr std::string_view kFullScreen = "Full Screen Setup", kDiamond = "Diamond Display", kScoreboard = "Scoreboard",
                           kDisplayOptions = "Game Display Options", kPopups = "Post-Play Outcome Pop-Ups",
                           kField = "Playing Field Displays", kChalkboard = "Video Chalkboard Icons",
                           kVideo = "Video Display", kSound = "Sound Effects", kNarrator = "Narrator Preferences",
                           kSpeed = "Play-By-Play Speed", kPlayByPlay = "Play-By-Play", kBias = "Play-By-Play Bias",
                           kBoxStyle = "Box Display Style", kBatting = "Box Score Batting Line",
                           kPitching = "Box Score Pitching Line", kComponents = "Box Display Components",
                           kDistance = "Home Run Distance Display", kPrintouts = "Box Printouts",
                           kExtras = "Box Score Extras", kOrder = "Game and Log Display Order",
                           kOpening = "Opening Menu", kMagic = "Standings Magic/Elimination",
                           kReportColors = "Report Colors", kReportStyle = "Report Style",
                           kOpeningScreen = "Opening Screen", kManagers = "Manager Options",
                           kWarn = "Warn Before Computer:", kPitchByPitch = "Pitch-By-Pitch Mode";

// Short names for the tab column. ParkImage has none because no row of the table lies on that tab.
constexpr T GD = T::GameDisplay, PD = T::PlayerDisplays, VS = T::VideoAndSound, PB = T::PlayByPlay,
            BR = T::BoxAndReports, MI = T::Misc;

// A row's place here is its place in PreferenceControls::values, so both must come from the same
// build of the table. The offset is the field's byte position in the setup record, and saved
// setups are read by it. Shown and Tip return changed copies, so they can be chained to a builder
// while the table stays a constant. With Shown(1, INT_MAX, 5) a stored play-by-play font size of 0
// becomes 5, and index 5 of "%6..14" is "11". The array's length is deduced, so adding a row needs
// no count changed.
constexpr std::array kTable{
    // --- "Game Display" ---
    List("StatBoxSize", W::Byte, 17348, GD, kFullScreen, "BatterPitcherStatBoxSize", "Pitcher/Batter Stat Box Size", kSizes, S::Ok, 2),
    List("PlayCallBoxType", W::Byte, 17347, GD, kFullScreen, "PlayCallBoxType", "Play Call Box", "Tall|Wide", S::Ok, 0),
    List("PlayCallBoxSize", W::Byte, 16862, GD, kFullScreen, "PlayCallBoxSizeList", "Play Call Box", kSizes, S::Save, 3, 1),
    List("FullScreenPlayByPlaySize", W::Byte, 17155, GD, kFullScreen, "FullScreenPlayByPlaySizeList", "Play-By-Play Box Height", kSizes, S::Ok, 2),
    List("PitcherStatisticsDisplay", W::Byte, 16658, GD, kFullScreen, "PitcherStatisticsDisplayList", "Pitcher Stat Box Location", kStatBoxPlaces, S::Click, 3),
    List("BatterStatisticsDisplay", W::Byte, 16657, GD, kFullScreen, "BatterStatisticsDisplayList", "Batter Stat Box Location", kStatBoxPlaces, S::Click, 3),
    List("FullScreenLineupDisplay", W::Byte, 16633, GD, kFullScreen, "FullScreenLineupDisplayList", "Team Lineups", "None|Team At Bat|Both Teams|Human Coached Teams", S::Click, 1),
    List("DiamondDisplay", W::Byte, 16626, GD, kDiamond, "DiamondList", {}, "3/4 Screen|Full Screen", S::Click, 1)
        .Tip(" Set the portion of the screen covered by the ballpark image. "),
    List("FieldOrientation", W::Byte, 16627, GD, kDiamond, "OrientationList", "Play Call Box", "Right Side| Left Side", S::Click, 0)
        .Tip("Locate the play calling box on the left or right side of the game screen."),
    List("LineupDisplayType", W::Byte, 14578, GD, kDiamond, "LineupDisplayType", "Lineup Stats", "Real Stats|Replay Stats|Real Averages|Real Vs Opp Pitch Side|Game Stats", S::Click, 0),
    List("ScoreboardType", W::Byte, 16463, GD, kScoreboard, "ScoreboardList", {}, "None|Small|Large", S::Save, 2),
    Check("DisplayTeamRecords", W::Byte, 16690, GD, kScoreboard, "Display Team Records", S::Save, 1)
        .Tip("Display team won/loss records on the scoreboard."),
    Check("ScoreboardLobDisplay", W::Integer, 16665, GD, kScoreboard, "Scoreboard LOB Display", S::Save, 1),
    List("ScoreboardNameChoices(1)", W::Byte, 17106, GD, kScoreboard, "ScoreBoardNameList(1)", "Visiting Team", "City|Nickname", S::Save, 0),
    List("ScoreboardNameChoices(2)", W::Byte, 17107, GD, kScoreboard, "ScoreBoardNameList(2)", "Home Team", "City|Nickname", S::Save, 1),
    Colour("ScoreboardForeColor", 14891, GD, kScoreboard, "Foreground", 0xFFFFFF),
    Colour("ScoreboardBackColor", 14895, GD, kScoreboard, "Background", 0),
    List("MainPhotoSize", W::Byte, 26710, GD, kDisplayOptions, "MainBatterPitcherPhotoSize", "Main Batter/Pitcher Photo Size", kSizes, S::Ok, 2),
    List("LineupFontSize", W::Byte, 16662, GD, kDisplayOptions, "LineupFontSize", "Lineup Font Size", "%5..20", S::Click, 10, 5),
    List("BuntRatingLocation", W::Byte, 16716, GD, kDisplayOptions, "BuntLocationList", "Bunt Rating Location", "None|Next To Batter|Below Batter", S::Save, 1),
    Item("MainBatterPhoto", W::Byte, 16686, GD, kDisplayOptions, "GameDisplayOptionList", "Main Batter Photo", S::Save, 1),
    Item("MainPitcherPhoto", W::Byte, 16687, GD, kDisplayOptions, "GameDisplayOptionList", "Main Pitcher Photo", S::Save, 1),
    Item("TeamUniformPhoto", W::Integer, 17161, GD, kDisplayOptions, "GameDisplayOptionList", "Team Uniform Photo", S::Save, 1),
    Item("ShowManagerPhoto", W::Integer, 17085, GD, kDisplayOptions, "GameDisplayOptionList", "Manager Photo", S::Save, 1),
    Item("ShowOnDeckHitter", W::Byte, 17625, GD, kDisplayOptions, "GameDisplayOptionList", "On Deck Hitter", S::Save, 1),
    Item("ShowPitchCount", W::Byte, 16852, GD, kDisplayOptions, "GameDisplayOptionList", "Pitch Count", S::Save, 1),
    Item("ShowPitchSpeed", W::Byte, 14679, GD, kDisplayOptions, "GameDisplayOptionList", "Pitch Speed", S::Save, 1),
    Item("ShowPitchType", W::Byte, 26683, GD, kDisplayOptions, "GameDisplayOptionList", "Pitch Type", S::Save, 1),
    Item("FenceDistanceMarkers", W::Byte, 16850, GD, kDisplayOptions, "GameDisplayOptionList", "Fence Distance Markers", S::Save, 0),
    Item("GreatPoorPlayIcon", W::Integer, 17110, GD, kDisplayOptions, "GameDisplayOptionList", "Great\\Poor Play Icon", S::Save, 1),
    Item("EjectionIcon", W::Integer, 17141, GD, kDisplayOptions, "GameDisplayOptionList", "Ejection Icon", S::Save, 1),
    Item("InjuryIcon", W::Integer, 17139, GD, kDisplayOptions, "GameDisplayOptionList", "Injury Icon", S::Save, 1),
    Item("DualMonitorDisplay", W::Integer, 16682, GD, kDisplayOptions, "GameDisplayOptionList", "Dual Monitor Display", S::Save, 0),
    Item("MouseOverPlayerDisplay", W::Byte, 16644, GD, kDisplayOptions, "GameDisplayOptionList", "Mouse-Over Player Display", S::Save, 1),
    Item("MouseOverBoxscore", W::Byte, 16725, GD, kDisplayOptions, "GameDisplayOptionList", "Mouse-Over Boxscore", S::Save, 0),
    Item("PauseEachInningSpectator", W::Byte, 14957, GD, kDisplayOptions, "GameDisplayOptionList", "Pause Each Inning In Spectator Mode", S::Save, 0),
    Item("ShowCurrentWeather", W::Byte, 26666, GD, kDisplayOptions, "GameDisplayOptionList", "Current Weather", S::Save, 1),
    Item("ShowUsagePenalty", W::Byte, 26677, GD, kDisplayOptions, "GameDisplayOptionList", "Batter/Pitcher Usage Penalty", S::Save, 1),
    Item("ShowMilestoneBanner", W::Byte, 26706, GD, kDisplayOptions, "GameDisplayOptionList", "Milestone Banner", S::Save, 1),
    Item("PostPlayPopups(0)", W::Byte, 26689, GD, kPopups, "PostPlayPopupList", "ALL Play Results", S::Ok, 0),
    Item("PostPlayPopups(1)", W::Byte, 26690, GD, kPopups, "PostPlayPopupList", "HR# Plus Distance", S::Ok, 1),
    Item("PostPlayPopups(2)", W::Byte, 26691, GD, kPopups, "PostPlayPopupList", "Extra Base Hit#", S::Ok, 1),
    Item("PostPlayPopups(3)", W::Byte, 26692, GD, kPopups, "PostPlayPopupList", "All Hits", S::Ok, 1),
    Item("PostPlayPopups(4)", W::Byte, 26693, GD, kPopups, "PostPlayPopupList", "Walk#", S::Ok, 0),
    Item("PostPlayPopups(5)", W::Byte, 26694, GD, kPopups, "PostPlayPopupList", "Strikeout#", S::Ok, 0),
    Item("PostPlayPopups(6)", W::Byte, 26695, GD, kPopups, "PostPlayPopupList", "Safe/Out", S::Ok, 1),
    Item("PostPlayPopups(7)", W::Byte, 26696, GD, kPopups, "PostPlayPopupList", "Ball/Strike/PB/WP", S::Ok, 1),
    Hidden("PostPlayPopups(8)", W::Byte, 26697, GD, S::Ok, 0),
    Hidden("PostPlayPopups(9)", W::Byte, 26698, GD, S::Ok, 0),
    Hidden("PostPlayPopups(10)", W::Byte, 26699, GD, S::Ok, 0),
    Hidden("PostPlayPopups(11)", W::Byte, 26700, GD, S::Ok, 0),
    Hidden("PostPlayPopups(12)", W::Byte, 26701, GD, S::Ok, 0),
    Hidden("PostPlayPopups(13)", W::Byte, 26702, GD, S::Ok, 0),
    Hidden("PostPlayPopups(14)", W::Byte, 26703, GD, S::Ok, 0),
    Hidden("PostPlayPopups(15)", W::Byte, 26704, GD, S::Ok, 0),

    // --- "Player Displays" ---
    Item("PhotoBatter", W::Integer, 16669, PD, kField, "PlayerPhotoList", "Batter", S::Save, 1),
    Item("PhotoPitcher", W::Integer, 16673, PD, kField, "PlayerPhotoList", "Pitcher", S::Save, 1),
    Item("PhotoFielders", W::Integer, 16667, PD, kField, "PlayerPhotoList", "Fielders", S::Save, 1),
    Item("PhotoBaseRunners", W::Integer, 16671, PD, kField, "PlayerPhotoList", "Base Runners", S::Save, 1),
    Item("GenericPhotoIfMissing", W::Integer, 17091, PD, kField, "PlayerPhotoList", "Generic Photo If Photo Not Available", S::Save, 1),
    Item("UniformInsteadOfPhoto", W::Integer, 17152, PD, kField, "PlayerPhotoList", "Uniform Instead Of Photo", S::Save, 0),
    Item("PlayerLabelsWithPhoto", W::Byte, 16684, PD, kField, "PlayerPhotoList", "Player Labels With Photo", S::Save, 1),
    Item("FieldLabelPosition", W::Byte, 17417, PD, kField, "FieldersLabelList", "Position", S::Save, 0),
    Item("FieldLabelLastName", W::Integer, 0, PD, kField, "FieldersLabelList", "Last Name", S::Save, 1),
    Item("FieldLabelFieldingRange", W::Integer, 2, PD, kField, "FieldersLabelList", "Fielding Range", S::Save, 1),
    Item("FieldLabelFieldingPct", W::Integer, 4, PD, kField, "FieldersLabelList", "Fielding Pct", S::Save, 0),
    Item("FieldLabelThrowingArm", W::Integer, 6, PD, kField, "FieldersLabelList", "Throwing Arm", S::Save, 1),
    Item("FieldLabelUniformNumber", W::Integer, 17157, PD, kField, "FieldersLabelList", "Uniform Number", S::Save, 0),
    List("PlayerPhotoSize", W::Byte, 16685, PD, kField, "PlayerPhotoSizeList", "Player Photo Size", kSizes, S::Save, 1, 1),
    List("PhotoBorderStyle", W::Byte, 16625, PD, kField, "PlayerBorderStyleList", "Player Label Border Style", "Rectangle|Rounded Rectangle|Oval|None", S::Click, 0),
    List("PlayerLabelFontSize", W::Byte, 14947, PD, kField, "FontList", "Player Label Font Size", "Average|Very Small|Small|Large|Very Large", S::Click, 0)
        .Shown(0, 4, 0),
    Check("FielderFontBold", W::Byte, 14889, PD, kField, "Font Bold", S::Save, 0),
    Options("ChalkboardSize", 26708, PD, kChalkboard, "ChalkboardSizeOption", "Small Icons|Playing Field Labels (at left)|Player Photo|Player Photo + Name", S::Ok, 0),
    Item("ChalkboardIconPosition", W::Byte, 17412, PD, kChalkboard, "ChalkBoardIconList", "Position", S::Save, 0),
    Item("ChalkboardIconInitials", W::Byte, 17413, PD, kChalkboard, "ChalkBoardIconList", "Initials", S::Save, 0),
    Item("ChalkboardIconRating", W::Byte, 17414, PD, kChalkboard, "ChalkBoardIconList", "Rating", S::Save, 1),
    Item("ChalkboardIconUniformNumber", W::Byte, 17415, PD, kChalkboard, "ChalkBoardIconList", "Uniform Number", S::Save, 0),
    Item("ChalkboardCircle", W::Byte, 17410, PD, kChalkboard, "ChalkBoardIconList", "Circle", S::Save, 1),
    Item("ChalkboardSquare", W::Byte, 17411, PD, kChalkboard, "ChalkBoardIconList", "Square", S::Save, 0),

    // --- "Video and Sound" ---
    Check("ShowChalkboard", W::Byte, 14887, VS, kVideo, "Display Video Chalkboard", S::Save, 1)
        .Tip("Enable player and ball flight animation"),
    Scroll("VideoSpeed", W::Byte, 14888, VS, kVideo, "ChalkBoardScroll", "Fast..............Video Speed..............Slow", 0, 200, 80)
        .Shown(0, 200, 30),
    Check("HideStatsDuringVideo", W::Byte, 16661, VS, kVideo, "Hide Stats During Video (full screen)", S::Ok, 1),
    Check("LimitVideoExtras", W::Byte, 17403, VS, kVideo, "Limit Video Extras (foul balls, mound trips, fights, etc.)", S::Ok, 0)
        .Tip(" Reduce displays for foul balls, mound conferences, injuries, etc. "),
    Check("SoundEffectsOn", W::Byte, 16832, VS, kSound, "Sound Effects", S::Save, 1),
    Scroll("Volume0", W::Integer, 16787, VS, kSound, "VolumeScroll(0)", "Game Action Volume", 0, 100, 100),
    Scroll("Volume1", W::Integer, 16791, VS, kSound, "VolumeScroll(1)", "Crowd Reaction Volume", 0, 100, 100),
    Scroll("Volume2", W::Integer, 16789, VS, kSound, "VolumeScroll(2)", "Ambient Crowd Volume", 0, 100, 100),
    Scroll("Volume3", W::Integer, 16795, VS, kSound, "VolumeScroll(3)", "Umpire Volume", 0, 100, 1),
    Scroll("Volume4", W::Byte, 17350, VS, kSound, "VolumeScroll(4)", "Plate Music Volume", 0, 100, 100),
    List("WalkUpMusicChoice", W::Integer, 16799, VS, kSound, "PlateMusicList", "Plate Music", "None|%1..9 seconds", S::Save, 0)
        .Tip("Set the duration of player walk-up music when assigned."),
    Check("SeventhInningStretch", W::Byte, 26671, VS, kSound, "7th Inning Stretch", S::Ok, 1),
    Check("NationalAnthem", W::Byte, 26670, VS, kSound, "National Anthem", S::Ok, 1),
    Check("HomeRunFireworks", W::Integer, 16793, VS, kSound, "Home Run Fireworks", S::Save, 0).Shown(0, 1, 0),
    Check("CompatibilityMode", W::Byte, 16845, VS, kSound, "Sound\\Video Compatibility Mode", S::Save, kNewByPlatformRule)
        .Tip(" Improves Sound/Chalkboard Performance On Some Older Computer "),
    Check("UseNarrator", W::Integer, 17081, VS, kNarrator, "Use Narrator", S::Save, 1),
    List("NarratorVoice", W::Integer, 17045, VS, kNarrator, "VoiceList", "Voice", {}, S::SaveAndClick, 0),
    // 0 to 20 over the engine's three rates; the setup load keeps the whole range.
    Scroll("NarratorSpeed", W::Integer, 17036, VS, kNarrator, "NarratorScroll", "Fast                  <Voice Speed>                  Slow", 0, 20, 10),
    Scroll("NarratorVolume", W::Byte, 17095, VS, kNarrator, "VolumeScroll(5)", "Narrator Volume", 0, 100, 50),
    List("BatterAnnouncements", W::Integer, 17022, VS, kNarrator, "BatterAnnouncementList", "Batter Announcements", "None|First AB|Always", S::Save, 1),
    Check("PitcherAnnouncements", W::Integer, 17024, VS, kNarrator, "Pitcher Announcements", S::Save, 1),
    Check("PinchHitterAnnouncements", W::Byte, 17145, VS, kNarrator, "Pinch Hitter Announcements", S::Save, 0),
    Check("PinchRunnerAnnouncements", W::Byte, 17049, VS, kNarrator, "Pinch Runner Announcements", S::Save, 0),
    Check("NarratorFullPlayByPlay", W::Integer, 17026, VS, kNarrator, "Full Play-By-Play", S::Save, 0),
    Check("NarratorPlaySynopsis", W::Integer, 17028, VS, kNarrator, "Play Synopsis", S::Save, 0),
    Check("NarratorInningRecap", W::Integer, 17030, VS, kNarrator, "Inning Recap", S::Save, 0),
    Check("NarratorPregame", W::Integer, 17032, VS, kNarrator, "Pre-Game", S::Save, 0),
    Check("NarratorPostgame", W::Integer, 17034, VS, kNarrator, "Post-Game", S::Save, 1),

    // --- "Play-By-Play" ---
    List("ComputerGameSpeed", W::Byte, 14882, PB, kSpeed, "ComputerList", "Computer Vs Computer", "Instant Speed|Regular Speed", S::Click, 0)
        .Tip("Play computer controlled games instantly or watch them at regular speed."),
    Scroll("PlaySpeed", W::Integer, 8, PB, kSpeed, "PLAYSPEEDScroll", "Fast..................................Slow", 0, 20, 2)
        .Shown(INT_MIN, 20, 5),
    Check("GameStartComments", W::Byte, 26685, PB, kPlayByPlay, "Start Of Game Comments", S::Ok, 1),
    Check("BatterComments", W::Byte, 16, PB, kPlayByPlay, "Batter Comments", S::Save, 1),
    Check("NewPitcherComments", W::Byte, 17, PB, kPlayByPlay, "New Pitcher Comments", S::Save, 1),
    Check("InningRecap", W::Byte, 14577, PB, kPlayByPlay, "Inning Recap", S::Save, 1),
    Check("BaseRunnerSituation", W::Byte, 14576, PB, kPlayByPlay, "Base Runner Situation", S::Save, 1),
    Check("HomeRunDistanceInPlayByPlay", W::Byte, 14949, PB, kPlayByPlay, "HR Distance", S::Save, 1),
    Check("TeamColors", W::Byte, 16471, PB, kPlayByPlay, "Team Colors", S::Save, 1),
    Check("ShortPlayByPlay", W::Byte, 16472, PB, kPlayByPlay, "Short Play-By-Play (No Video)", S::Save, 0),
    Colour("PlayByPlayForeColor", 14899, PB, kPlayByPlay, "Foreground Color", 0),
    Colour("PlayByPlayBackColor", 14903, PB, kPlayByPlay, "Background Color", 0xFFFFFF),
    List("PlayByPlayFontSize", W::Byte, 14907, PB, kPlayByPlay, "FontSizeList", "Size", "%6..14", S::Click, 3).Shown(1, INT_MAX, 5),
    GamePreference{"PhraseFileName", W::Text, 16727, PB, kPlayByPlay, C::FileList, "PbpFileList", "Play-By-Play File", {},
                   S::Click, 0, "BasePbp.BBp"}
        .Tip("Double-Click To Change Play-By-Play File."),
    Options("ResultBias", 14959, PB, kBias, "BiasOption", "None|Home Team|Human Team Vs Comp", S::Click, 0),

    // --- "Box and Reports" ---
    List("BoxStyle", W::Byte, 17051, BR, kBoxStyle, "BoxStyleList", {}, "Simple Text|Complete Tabbed Box", S::Save, 1),
    Check("AutoShowBoxAfterGame", W::Byte, 17174, BR, kBoxStyle, "Automatically Display Box After Game", S::Ok, 1),
    List("BoxColorScheme", W::Byte, 17176, BR, kBoxStyle, "BoxColorSchemeList", "Colors", "Team Colors|Black/White|Navy/White", S::Ok, 0),
    Check("BoxExtraBaseHits", W::Byte, 14950, BR, kBatting, "2B, 3B And HR Stats", S::Save, 1),
    Check("BoxStrikeoutsAndWalks", W::Byte, 14936, BR, kBatting, "K And BB Stats", S::Save, 1),
    Check("BoxFieldingStats", W::Byte, 14935, BR, kBatting, "Fielding Stats", S::Save, 0),
    Check("BoxBattingAverage", W::Byte, 14934, BR, kBatting, "Batting Average", S::Save, 1),
    Check("BoxBatterLob", W::Byte, 17102, BR, kBatting, "Batter LOB", S::Save, 1),
    Check("BoxBattingOps", W::Byte, 17345, BR, kBatting, "Batting OPS", S::Save, 0),
    Check("BoxHomeRunsAllowed", W::Byte, 14939, BR, kPitching, "Home Runs Allowed", S::Save, 1).Shown(0, 1, 1),
    Check("BoxEra", W::Byte, 14938, BR, kPitching, "ERA", S::Save, 1),
    Check("BoxBallStrikeCount", W::Byte, 16696, BR, kPitching, "Ball/Strike Count", S::Save, 1),
    Check("BoxPlayByPlay", W::Byte, 16724, BR, kComponents, "Play-By-Play", S::Save, 1),
    Check("BoxScoresheet", W::Byte, 16723, BR, kComponents, "Score Sheet", S::Save, 1),
    Check("HomeRunsInScoreSheet", W::Byte, 16720, BR, kDistance, "Score Sheet", S::Save, 0),
    Check("HomeRunsInBoxScore", W::Byte, 16719, BR, kDistance, "Box Score", S::SaveAndOk, 1),
    Check("HomeRunsInPlayByPlayReport", W::Byte, 16721, BR, kDistance, "Play-By-Play Report", S::Save, 1),
    Check("PrintMainBox", W::Byte, 17039, BR, kPrintouts, "Main Box", S::Ok, 1),
    Check("PrintScoreSheet", W::Byte, 17040, BR, kPrintouts, "Score Sheet", S::Ok, 0),
    Check("PrintPlayByPlay", W::Byte, 17041, BR, kPrintouts, "Play-By-Play", S::Ok, 0),
    Check("PrintGameRecap", W::Byte, 17166, BR, kPrintouts, "Recap", S::Ok, 0),
    Check("EndOfGameStuffReport", W::Byte, 16694, BR, kExtras, "End Of Game EPC And Pitcher 'Stuff' Report", S::Save, 1),
    Check("BoxBatterRbiTotals", W::Byte, 14944, BR, kExtras, "Batter RBI Totals", S::Save, 1),
    Check("BoxOutfieldAssists", W::Byte, 14945, BR, kExtras, "Outfield Assists", S::Save, 1),
    Check("BoxBatterLobSummary", W::Byte, 14943, BR, kExtras, "Batter LOB Summary", S::Save, 0),
    Check("BoxStealsOff", W::Byte, 14942, BR, kExtras, "SB and CS Off", S::Save, 1).Shown(0, 1, 0),
    Check("BoxHomeRunHitOff", W::Byte, 14941, BR, kExtras, "HR Hit Off", S::Save, 1).Shown(0, 1, 0),
    Check("BoxSubDescriptions", W::Byte, 14940, BR, kExtras, "Sub Descriptions", S::Save, 1),
    Check("StartingPitcherGameScore", W::Byte, 16839, BR, kExtras, "Starting Pitcher Game Score", S::Save, 1),
    Check("BoxIntentionalWalksOff", W::Byte, 17048, BR, kExtras, "IBB Off", S::Save, 1),
    Check("BoxGreatPlays", W::Byte, 17079, BR, kExtras, "Great Plays", S::Save, 1),
    Check("BoxPickoffs", W::Byte, 17405, BR, kExtras, "Pickoffs", S::Ok, 1),
    List("GameLogSortOrder", W::Byte, 16830, BR, kOrder, "GameLogSortOrder", {}, "Newest to Oldest|Oldest To Newest", S::Save, 0),
    List("OpeningFontSize", W::Integer, 16780, BR, kOpening, "OpeningFontList", "Font Size", "Traditional|Html|Text|%1..20", S::Click, kNewByScreenWidth),
    Check("HighlightDivisionLeaders", W::Byte, 17138, BR, kOpening, "Highlight Division Leaders", S::Save, 0),
    Check("HighlightLeagueLeaders", W::Byte, 17144, BR, kOpening, "Highlight League Leaders", S::Save, 0),
    Check("ReverseDivisionOrder", W::Byte, 17407, BR, kOpening, "Reverse Division Order In Standings", S::Ok, 1),
    Colour("MainWindowColor", 16834, BR, kOpening, "Opening Menu Buttons", 128),
    Colour("GridColors(3)", 16816, BR, kOpening, "Highlighted Background", 0x4000),
    Hidden("GridColors(0)", W::Long, 16804, BR, S::Click, 0xFFFFFF),
    Hidden("GridColors(1)", W::Long, 16808, BR, S::Click, 0),
    Hidden("GridColors(2)", W::Long, 16812, BR, S::Click, 0xFFFFFF),
    List("StandingsMagicChoice", W::Byte, 16798, BR, kMagic, "StandingsMagicList", {},
         "Never|After 25% Of Season Completed|After 50% Of Season Completed|After 75% Of Season Completed|Always", S::SaveAndClick, 3),
    Colour("ReportColors(0)", 14909, BR, kReportColors, "Text Color", 0),
    Colour("ReportColors(1)", 14913, BR, kReportColors, "Background Color", 0xFFFFFF),
    Colour("ReportColors(2)", 14917, BR, kReportColors, "Highlighted Text Color", 0xFFFFFF),
    Colour("ReportColors(3)", 14921, BR, kReportColors, "Highlighted Background Color", 0),
    List("ReportStyle", W::Byte, 16631, BR, kReportStyle, "ReportStyleList", "Reports", kReportStyles, S::Click, 1),
    List("BoxReportStyle", W::Byte, 26679, BR, kReportStyle, "BoxReportStyleList", "Box", kReportStyles, S::Click, 0),
    List("OpeningScreen", W::Byte, 26687, BR, kOpeningScreen, "StartUpList", {}, "None|Play|Rosters|Database|Leaders|Draft|Encyclopedia|Seasons", S::Click, 2),

    // --- "Misc" ---
    Check("ComputerManagesBothOffenses", W::Byte, 17042, MI, kManagers, "Computer Manage Strategy And Lineups - Both Offenses", S::Ok, 0)
        .Tip(" Computer will make a coaching decisions and lineup changes."),
    Check("ComputerManagesBothDefenses", W::Byte, 17043, MI, kManagers, "Computer Manage Strategy And Lineups - Both Defenses", S::Ok, 0)
        .Tip(" Computer will make a coaching decisions and lineup changes. "),
    Check("WarnBeforeMyPitcherBats", W::Byte, 16778, MI, kManagers, "Warn Me Before My Pitcher Bats", S::Save, 0),
    Check("ComputerBaseStealing", W::Byte, 14953, MI, kManagers, "Computer Base Stealing", S::Save, 0)
        .Tip("Computer will make all base stealing decisions for human teams."),
    Check("NoComputerSubs", W::Byte, 14948, MI, kManagers, "No Computer Subs (Human Subs Only)", S::Save, 0)
        .Tip("The user makes all subs for computer controlled teams. Overrides the CPU lineup settings above."),
    Check("ComputerBaseCoach", W::Byte, 14890, MI, kManagers, "Computer Base Coach", S::Save, 0)
        .Tip("Computer will make all runner advancement and throwing decisions for human teams."),
    Check("NotifyComputerLineupChanges", W::Byte, 14955, MI, kManagers, "Message Box Notification Of Computer Lineup Changes.", S::Save, 0)
        .Shown(0, 1, 1),
    Check("WarnPitchingChange", W::Byte, 16467, MI, kWarn, "Pitching Change", S::Save, 0),
    Check("WarnPinchHitter", W::Byte, 16468, MI, kWarn, "Pinch Hitter", S::Save, 0),
    Check("WarnPinchRunner", W::Byte, 16469, MI, kWarn, "Pinch Runner", S::Save, 0),
    Check("WarnDefensiveSub", W::Byte, 16470, MI, kWarn, "Defensive Sub", S::Save, 0),
    List("PauseBasesEmpty", W::Byte, 16628, MI, kPitchByPitch, "BasesEmptyList", "Bases Empty", kInnings, S::Click, 0),
    List("PauseRunnersOn", W::Byte, 16629, MI, kPitchByPitch, "RunnersOnList", "Runners On", kInnings, S::Click, 0),
    List("PauseScoreWithin", W::Byte, 16630, MI, kPitchByPitch, "ScoreWithin", "Score Within", "Any Score| 1 run| %2..9 runs", S::Click, 0),
};

// --- the compiler's check of each row against the record's layout ----------

constexpr records::Kind KindOf(W width) {
  // The table's widths and the record's kinds are separate enums, joined only here. Their numeric
  // values need not agree, so a cast in place of this switch would tie the check to the order of
  // both.
  switch (width) {
    case W::Byte: return records::Kind::Byte;
    case W::Integer: return records::Kind::Integer;
    case W::Long: return records::Kind::Long;
    case W::Text: return records::Kind::Text;
  }
  // Reached only by a value outside the four cases. A width added to the enum without a case would
  // end here, and its rows would then fail against a field of an ordinary kind, which stops the
  // build.
  return records::Kind::Reserved;
}
// The sizes are in bytes and must agree with the types ReadPreference and WritePreference use:
// one, two and four. The 50 for text matches the TextAt<50> in RestoreNewPreferences; since a
// scalar row must cover its field exactly, the layout's field has to be 50 wide too.
constexpr std::size_t SizeOf(W width) { return width == W::Integer ? 2 : width == W::Long ? 4 : width == W::Text ? 50 : 1; }

// The row names the field of the layout that holds its bytes, with the
// field's own type; a scalar row covers its field exactly, an element row
// ("Name(i)") sits at element i.
constexpr bool MatchesLayout(const GamePreference& row) {
  // "PostPlayPopups(8)" splits into the name "PostPlayPopups" and, further down, the element
  // number 8. A name without a parenthesis leaves paren at npos, and substr then returns the whole
  // text.
  const std::size_t paren = row.field.find('(');
  const std::string_view name = row.field.substr(0, paren);
  for (const auto& f : records::game_setup::kLayout) {
    // The field is looked up by the row's offset, not by its name, with the end excluded: the byte
    // at offset plus width belongs to the next field. For an array row this is the bounds check as
    // well, since an element past the end has its offset outside the array's bytes.
    if (row.offset < f.offset || row.offset >= f.offset + f.width) continue;
    // The first field that holds the offset settles the matter. A wrong name or kind fails at
    // once, so a row pointing at a neighbouring field is caught even when both fields have the
    // same size.
    if (f.name != name || f.kind != KindOf(row.width)) return false;
    // A scalar must begin at the field's first byte and fill it. A Byte row placed on an array
    // without an element number therefore fails on the width, as long as the array has more than
    // one element.
    if (paren == std::string_view::npos) return f.offset == row.offset && f.width == SizeOf(row.width);
    // The number is read digit by digit up to the closing parenthesis, so "(15)" gives 1 and then
    // 1 * 10 + 5 = 15. The characters are taken to be digits without a test; another character
    // would give a wrong number.
    std::size_t index = 0;
    for (std::size_t i = paren + 1; i < row.field.size() && row.field[i] != ')'; ++i)
      index = index * 10 + static_cast<std::size_t>(row.field[i] - '0');
    // Arrays indexed from 1 in the record start their element 1 at the offset.
    const std::size_t first = name == "ScoreboardNameChoices" ? 1 : 0;
    // GridColors(3) is a Long: 16804 + 3 * 4 = 16816, the offset in its row. ScoreboardNameChoices
    // counts from 1, so its element 2 lies at 17106 + (2 - 1) * 1 = 17107. A further array that
    // counts from 1 must be added to the condition above, or its rows will appear one element off.
    return row.offset == f.offset + (index - first) * SizeOf(row.width);
  }
  // No field of the layout covers the offset, so the row would read and write bytes the record
  // does not describe.
  return false;
}

// The check goes from the table to the layout and not back: a field of the record without a row
// here passes unnoticed, so a new preference needs its row added by hand.
constexpr bool TableMatchesLayout() {
  for (const auto& row : kTable)
    if (!MatchesLayout(row)) return false;
  return true;
}
// This runs when the file is compiled and costs nothing when the program runs. The message does
// not name the row, so after a failure look first at the rows just changed: the name, width,
// offset and element number must all agree with the layout.
static_assert(TableMatchesLayout(), "a preference row does not match the setup record's layout");

// Needed beside the layout check, which looks at one row at a time: a row pasted twice would match
// its field both times. Two rows for the same bytes would hold two control states, and the later
// one copied would overwrite the earlier.
constexpr bool NoOffsetTwice() {
  // Each pair is compared once, with j starting after i. Comparing the starting offsets is enough,
  // because the layout check has already pinned each row to the start of a field or of an array
  // element.
  for (std::size_t i = 0; i < kTable.size(); ++i)
    for (std::size_t j = i + 1; j < kTable.size(); ++j)
      if (kTable[i].offset == kTable[j].offset) return false;
  return true;
}
// Fails mostly when a row is copied as a pattern for a new one and its offset is left as it was;
// correct the offset along with the field name.
static_assert(NoOffsetTwice(), "two preference rows share an offset");

}  // namespace

// The span refers to a constant that lives as long as the program, so callers may keep it and keep
// references to its rows. Size and order are the same on each call, which lets an index from
// PreferenceIndex be used later with another call's span.
std::span<const GamePreference> GamePreferences() { return kTable; }

}  // namespace halvar::season
