#!/usr/bin/env bash
# Builds the seed corpus of every fuzz target from the bundled 1927 American
# League season: a few records of each league and program file, whole files
# where they are small, and a short or cut one beside them.
#   fuzz/make_seeds.sh build/halvar-sim
set -euo pipefail
sim=${1:?the built halvar-sim}
here=$(cd "$(dirname "$0")" && pwd)
seeds="$here/seeds"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
league='C:\vantrel-data\baseball\Seasons\BB1927AmericanLeague'
"$sim" --drive-root "$root" --seed 1 install-season 1927 AL >/dev/null
"$sim" --drive-root "$root" --seed 1 --league "$league" summary >/dev/null
"$sim" --drive-root "$root" --seed 1 --league "$league" chances 5 Ruth 1 Ruffing >/dev/null
L="$root/C/vantrel-data/baseball/Seasons/BB1927AmericanLeague"
P="$root/C/Halvar"
D="$root/C/vantrel-data/baseball"

rm -rf "$seeds"
# piece TARGET NAME FILE [SKIP COUNT]: COUNT bytes of FILE from byte SKIP (all of it without them).
bytes() { dd if="$1" bs=65536 iflag=skip_bytes,count_bytes skip="$2" count="$3" status=none; }
piece() {
  mkdir -p "$seeds/$1"
  if [ $# -eq 3 ]; then cp "$3" "$seeds/$1/$2"; else bytes "$3" "$4" "$5" > "$seeds/$1/$2"; fi
}
# text TARGET NAME BYTES: a seed written out here.
text() { mkdir -p "$seeds/$1"; printf '%b' "$3" > "$seeds/$1/$2"; }
zeros() { mkdir -p "$seeds/$1"; head -c "$3" /dev/zero > "$seeds/$1/$2"; }

# One record of each layout.
piece address_book_record book "$L/BBADDRESSBOOK"
piece era_record 1927-american "$P/Baseball-Era.dat" $(( ((1927 - 1876) * 20 + 1) * 300 )) 184
piece era_record 1927-national "$P/Baseball-Era.dat" $(( ((1927 - 1876) * 20) * 300 )) 184
piece extra_player_record player-1 "$L/BBPLAYER2" 0 4982
piece game_score_record game-1 "$L/SKED.SKD" 0 200
piece game_setup_record setup "$D/BaseballSetup.dat"
piece highlight_record notes "$P/BB-Award-Notes.txt" 0 1700
zeros league_records_entry empty 200
piece league_rules_record rules "$L/BBRULES"
mkdir -p "$seeds/lineup_record"
{ bytes "$L/BBManager" $((4 * 20000)) 19876; bytes "$L/BBManager" $((84 * 20000)) 19315; } > "$seeds/lineup_record/club-5"
text news_item_record item 'The Yankees take the pennant by nineteen games.\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
zeros park_layout_record empty 183
piece park_record park-108 "$P/PARKS" $(( 107 * 2500 )) 2331
piece phrase_record group-1 "$P/BasePbp.BBp" 0 40
piece pitch_count_record player-1 "$L/BBPitchCounts" 0 400
piece player_record player-1 "$L/BBPLAYER" 0 1200
piece player_record player-2 "$L/BBPLAYER" 1200 1200
piece playoff_record bracket-1 "$L/BBPLAYOFFS" 0 22225
piece playoff_stats_record player-1 "$L/BBPLAYER-Playoff" 0 448
text schedule_convert_record game '\xb0\x07\x05\x1e\x01NYA\x02BOS\x02'
piece schedule_game_record game-1 "$L/SKED.SKD" 0 200
piece team_record club-5 "$L/Teamdata" 4000 1000
zeros ticker_record empty 1395

# Each loader's file: whole where it is small, a few records, and one cut short.
piece team_table whole "$L/Teamdata"
piece team_table cut "$L/Teamdata" 0 3500
piece manager_check one-record "$L/BBManager" 0 19876
piece schedule ten-games "$L/SKED.SKD" 0 2000
piece schedule cut "$L/SKED.SKD" 0 2100
piece scores one-score "$L/SKED.SKD" 0 744
piece playoffs whole "$L/BBPLAYOFFS"
piece playoffs cut "$L/BBPLAYOFFS" 0 30500
piece league_rules whole "$L/BBRULES"
piece league_rules cut "$L/BBRULES" 0 700
zeros league_records empty-categories 600
piece address_book whole "$L/BBADDRESSBOOK"
text news two-items 'A first item of the league news, seventy-one bytes of text long........\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0A second item'
piece team_players first-100 "$L/BBPLAYER" 0 120000
piece team_extra_players first-10 "$L/BBPLAYER2" 0 50000
piece team_playoff_players first-100 "$L/BBPLAYER-Playoff" 0 50000
piece team_pitch_counts first-100 "$L/BBPitchCounts" 0 40000
piece team_managers club-1 "$L/BBManager" 0 19876
piece era_table first-100 "$P/Baseball-Era.dat" 0 30000
piece parks first-10 "$P/PARKS" 0 25000
piece user_parks first-2 "$P/Parks-User" 0 5000
zeros park_layouts two-layouts 2000
piece phrases whole "$P/BasePbp.BBp"
text day_game_list games '\xb0\x07\x05\x1e\x01NYA\x02BOS\x02\0\0\0\0\0\0\0\xb0\x07\x06\x01\x02CHA\x02DET\x02\0\0\0\0\0\0\0'
piece data_drive drive "$P/Vantrel-Baseball-Drive"
piece recent_leagues list "$D/Baseball-Recent"
piece program_setup whole "$D/BaseballSetup.dat"
python3 "$here/netplay_seeds.py" "$seeds"
du -sh "$seeds"
