// Written by tools/make_known_players.py from tools/known_players and the
// public baseball database: the well-known players' nicknames and uniform
// numbers, in the forms of the program folder's two table files, the
// pitchers' special pitches and speeds and the basket catchers.
#include "league/loader/known_players.h"
#include "league/loader/player_nicknames.h"

namespace halvar::league {

// Hands out the whole nickname table as one view over a string literal, so the call allocates
// nothing and the view stays valid for the life of the program. The function does no parsing: a
// caller has to split the text at line breaks and then at commas. The rows are not sorted, the
// first two being "TYCOBB" and "HONUSWAGNER", so finding a key takes a scan or an index built from
// the rows. This text is tool output, so a row edited here by hand lasts only until the tool
// writes the file again.
std::string_view KnownPlayerNicknameRows() {
  // A row is key, condition, nickname, then optional pairs of a number and a further nickname. The
  // key is the upper-cased first and last name with nothing between them, though spaces inside
  // either name stay, as in "PEE WEEREESE". The condition is empty or `<` or `>` with four digits,
  // and an empty one still keeps its comma: "TYCOBB,,The Georgia Peach" splits into three fields,
  // the second empty. "BABERUTH" has seven fields, its pairs led by 5 and 3. A key can return with
  // another condition, as "FRANKTHOMAS" does with ">1966" and, far below, "<1990", so the key
  // alone does not pick one row.
  return R"rows(TYCOBB,,The Georgia Peach
HONUSWAGNER,,The Flying Dutchman
CYYOUNG,,Cyclone
WALTERJOHNSON,,The Big Train,2,Barney
CHRISTYMATHEWSON,,Big Six,5,The Christian Gentleman
PETEALEXANDER,,Old Pete
TRISSPEAKER,,The Grey Eagle,2,Spoke
NAPLAJOIE,,Larry
EDDIECOLLINS,<1939,Cocky
SHOELESS JOEJACKSON,,Shoeless Joe
MORDECAIBROWN,,Three Finger,2,Miner
EDWALSH,<1928,Big Ed
JOEMCGINNITY,,Iron Man
SAMCRAWFORD,,Wahoo Sam
JOHNNYEVERS,,The Crab
FRANKCHANCE,,The Peerless Leader,2,Husk
EDDIEPLANK,,Gettysburg Eddie
WILLIEKEELER,,Wee Willie
HUGHIEJENNINGS,,Ee-Yah
ZACKWHEAT,,Buck
MAXCAREY,,Scoops
EDDELAHANTY,,Big Ed
BILLYHAMILTON,<2013,Sliding Billy
DANBROUTHERS,,Big Dan
CAPANSON,,Pop
JESSEBURKETT,,The Crab
JOHNMCGRAW,<1914,Little Napoleon,2,Mugsy
AMOSRUSIE,,The Hoosier Thunderbolt
HARRYHEILMANN,,Slug
GEORGESISLER,,Gorgeous George
ROGERSHORNSBY,,The Rajah
BABERUTH,,The Bambino,5,The Sultan of Swat,3,The Babe
LOUGEHRIG,,The Iron Horse,2,Larrupin' Lou
TONYLAZZERI,,Poosh 'Em Up
EARLECOMBS,,The Kentucky Colonel
BOBMEUSEL,,Long Bob
WAITEHOYT,,Schoolboy
JOEDUGAN,,Jumping Joe
ALSIMMONS,,Bucketfoot Al
MICKEYCOCHRANE,,Black Mike
JIMMIEFOXX,,Double X,2,The Beast
LEFTYGROVE,,Mose
CHARLIEGEHRINGER,,The Mechanical Man
HANKGREENBERG,,Hammerin' Hank
RAYSCHALK,,Cracker
EDDIECICOTTE,,Knuckles
FRANKIEFRISCH,,The Fordham Flash
PAULWANER,,Big Poison
LLOYDWANER,,Little Poison
GABBYHARTNETT,,Old Tomato Face
BURLEIGHGRIMES,,Ol' Stubblebeard
CHUCKKLEIN,,The Hoosier Hammer
MELOTT,,Master Melvin
BILLTERRY,,Memphis Bill
CARLHUBBELL,,King Carl,2,The Meal Ticket
DIZZYDEAN,,Ol' Diz
PAULDEAN,,Daffy
PEPPERMARTIN,,Wild Horse of the Osage
JOEMEDWICK,,Ducky,2,Muscles
JOHNNYMIZE,,The Big Cat
ENOSSLAUGHTER,,Country
STANMUSIAL,,Stan the Man
MARTYMARION,,Slats,2,Mr. Shortstop
JOEDIMAGGIO,,Joltin' Joe,2,The Yankee Clipper
TEDWILLIAMS,,The Splendid Splinter,5,Teddy Ballgame,3,The Kid
BOBFELLER,,Rapid Robert
LUKEAPPLING,,Old Aches and Pains
PHILRIZZUTO,,Scooter
PEE WEEREESE,,The Little Colonel
DUKESNIDER,,The Silver Fox
ROYCAMPANELLA,,Campy
CARLFURILLO,,Skoonj,2,The Reading Rifle
DONNEWCOMBE,,Newk
WILLIEMAYS,,The Say Hey Kid
MICKEYMANTLE,,The Mick,2,The Commerce Comet
WHITEYFORD,,Chairman of the Board
HANKAARON,,Hammerin' Hank,2,Bad Henry
ERNIEBANKS,,Mr. Cub
BROOKSROBINSON,,Human Vacuum Cleaner
HARMONKILLEBREW,,Killer
ALKALINE,,Mr. Tiger
TEDKLUSZEWSKI,,Big Klu
LUISAPARICIO,,Little Louie
EARLYWYNN,,Gus
RICHIEASHBURN,,Whitey
SALMAGLIE,,The Barber
ALLIEREYNOLDS,,Superchief
VICRASCHI,,The Springfield Rifle
EDDIELOPAT,,Steady Eddie,2,The Junkman
DONLARSEN,,Gooney Bird
BILLSKOWRON,,Moose
ELSTONHOWARD,,Ellie
REGGIEJACKSON,,Mr. October
RICHGOSSAGE,,Goose
RONGUIDRY,,Louisiana Lightning,2,Gator
LOUPINIELLA,,Sweet Lou
GRAIGNETTLES,,Puff
DONMATTINGLY,,Donnie Baseball,2,The Hit Man
DAVERIGHETTI,,Rags
RICKEYHENDERSON,,The Man of Steal
DEREKJETER,,The Captain
MARIANORIVERA,,Mo,2,The Sandman
PAULO'NEILL,,The Warrior
DAVIDWELLS,,Boomer
ORLANDOHERNANDEZ,,El Duque
ROGERCLEMENS,,The Rocket
ALEXRODRIGUEZ,,A-Rod
SANDYKOUFAX,,The Left Arm of God
DONDRYSDALE,,Big D
WILLIEDAVIS,,3-Dog
STEVEGARVEY,,Mr. Clean
RONCEY,,The Penguin
FERNANDOVALENZUELA,,El Toro
ORELHERSHISER,,Bulldog
KIRKGIBSON,,Gibby
BOBGIBSON,<1983,Hoot,2,Gibby
ORLANDOCEPEDA,,The Baby Bull,2,Cha-Cha
JUANMARICHAL,,The Dominican Dandy
WILLIEMCCOVEY,,Stretch
PETEROSE,<1997,Charlie Hustle
JOHNNYBENCH,,The Little General
JOEMORGAN,>1964,Little Joe
MIKESCHMIDT,,Schmitty
STEVECARLTON,,Lefty
GREGLUZINSKI,,The Bull
GARRYMADDOX,,Secretary of Defense
LENNYDYKSTRA,,Nails
DARRENDAULTON,,Dutch
TOMSEAVER,,Tom Terrific,2,The Franchise
NOLANRYAN,,The Ryan Express
DWIGHTGOODEN,,Doc,2,Dr. K
DARRYLSTRAWBERRY,,Straw
GARYCARTER,,The Kid
KEITHHERNANDEZ,,Mex
CARLYASTRZEMSKI,,Yaz
CARLTONFISK,,Pudge
LUISTIANT,,El Tiante
DENNISECKERSLEY,,Eck
WADEBOGGS,,Chicken Man
DWIGHTEVANS,,Dewey
JIMLONBORG,,Gentleman Jim
TONYCONIGLIARO,,Tony C
DAVIDORTIZ,,Big Papi
KEVINYOUKILIS,,Youk
JASONVARITEK,,Tek
CALRIPKEN,,The Iron Man
EDDIEMURRAY,,Steady Eddie
JIMPALMER,,Cakes
MARKBELANGER,,The Blade
TONYOLIVA,,Tony O
KIRBYPUCKETT,,Puck
KENTHRBEK,,Herbie
ALANTRAMMELL,,Tram
LOUWHITAKER,,Sweet Lou
MARKFIDRYCH,,The Bird
NORMCASH,,Stormin' Norman
DANQUISENBERRY,,Quiz
ROBINYOUNT,,The Kid
PAULMOLITOR,,The Ignitor,2,Molly
GORMANTHOMAS,,Stormin' Gorman
CECILCOOPER,,Coop
BERTCAMPANERIS,,Campy
MARKMCGWIRE,,Big Mac
DAVESTEWART,,Smoke
DAVEHENDERSON,,Hendu
JEFFBAGWELL,,Bags
CRAIGBIGGIO,,Bidge
TONYGWYNN,<2006,Mr. Padre,2,Captain Video
TREVORHOFFMAN,,Hoffy
OZZIESMITH,,The Wizard,2,The Wizard of Oz
JACKCLARK,,Jack the Ripper
ALBERTPUJOLS,,The Machine,2,El Hombre
GREGMADDUX,,Mad Dog,2,The Professor
DALEMURPHY,,Murph
PHILNIEKRO,,Knucksie
FREDMCGRIFF,,The Crime Dog
WILLIESTARGELL,,Pops
DAVEPARKER,,The Cobra
BILLMAZEROSKI,,Maz
ANDREDAWSON,,The Hawk
TIMRAINES,<2001,Rock
RYNESANDBERG,,Ryno
MARKGRACE,,Amazing Grace
SAMMYSOSA,,Slammin' Sammy
KERRYWOOD,,Kid K
RICKSUTCLIFFE,,The Red Baron
FRANKTHOMAS,>1966,The Big Hurt
PAULKONERKO,,Paulie
ALBERTBELLE,,Joey
OMARVIZQUEL,,Little O
ROBERTOALOMAR,,Robbie
JOSEBAUTISTA,>1997,Joey Bats
ROYHALLADAY,,Doc
IVANRODRIGUEZ,,Pudge
JUANGONZALEZ,,Igor
GARYSHEFFIELD,,Sheff
MIKETROUT,,The Millville Meteor
TIMSALMON,,Kingfish
WALLYJOYNER,,Wally World
DAVEKINGMAN,,Kong,2,Sky King
RUSTYSTAUB,,Le Grand Orange
RODBECK,,Shooter
WILLCLARK,,The Thrill,2,Will the Thrill
TIMLINCECUM,,The Freak
MADISONBUMGARNER,,MadBum
PABLOSANDOVAL,,Kung Fu Panda,2,The Panda
YASIELPUIG,,The Wild Horse
MATTKEMP,,The Bison
STEPHENSTRASBURG,,Stras
MAXSCHERZER,,Mad Max
JUSTINVERLANDER,,JV
MIGUELCABRERA,,Miggy
CECILFIELDER,,Big Daddy
YOENISCESPEDES,,La Potencia
JAVIERBAEZ,,El Mago
AROLDISCHAPMAN,,The Cuban Missile
BARTOLOCOLON,,Big Sexy
DAVIDWRIGHT,,Captain America
NOAHSYNDERGAARD,,Thor
MATTHARVEY,,The Dark Knight
MOVAUGHN,,The Hit Dog
NOMARGARCIAPARRA,,Nomah
BRADLIDGE,,Lights Out
LANCEBERKMAN,,Big Puma,2,Fat Elvis
CARLOSLEE,,El Caballo
TODDHELTON,,The Toddfather
ANDRESGALARRAGA,,The Big Cat
TROYTULOWITZKI,,Tulo
KENCAMINITI,,Cammy
JIMMYROLLINS,,J-Roll
RYANHOWARD,,The Big Piece
MITCHWILLIAMS,,Wild Thing
BILLMADLOCK,,Mad Dog
JOHNCANDELARIA,,The Candy Man
DICKRADATZ,,The Monster
JOHNNYPESKY,,The Needle
BOBBYDOERR,,The Silent Captain
DOMDIMAGGIO,,The Little Professor
LEFTYGOMEZ,,Goofy,2,El Goofo
FRANKIECROSETTI,,The Crow
JOEGORDON,,Flash
TOMMYHENRICH,,Old Reliable
CHARLIEKELLER,,King Kong
VERNSTEPHENS,,Junior
HALNEWHOUSER,,Prince Hal
MIKEGARCIA,<1999,The Big Bear
ROCKYCOLAVITO,,The Rock
ALROSEN,,Flip
JIMRIVERA,,Jungle Jim
HARRYBRECHEEN,,The Cat
ERNIELOMBARDI,,Schnozz
PAULDERRINGER,,Oom Paul
STANHACK,,Smiling Stan
ANDYPAFKO,,Handy Andy
EWELLBLACKWELL,,The Whip
BOBELLIOTT,,Mr. Team
ALDARK,,Blackie
EDDIESTANKY,,The Brat
BOBBYTHOMSON,,The Staten Island Scot
DONMUELLER,,Mandrake the Magician
HOYTWILHELM,,Old Sarge
FERRISFAIN,,Burrhead
GUSZERNIAL,,Ozark Ike
EDDIEYOST,,The Walking Man
ROYSIEVERS,,Squirrel
JIMKAAT,,Kitty
ZOILOVERSALLES,,Zorro
FRANKHOWARD,,Hondo,2,The Capital Punisher
JIMNORTHRUP,,The Gray Fox
RICOCARTY,,The Beeg Mon
JIMGILLIAM,,Junior
CLAUDEOSTEEN,,Gomer
JIMWYNN,,The Toy Cannon
BOBWATSON,,Bull
BILLBUCKNER,,Billy Buck
BURTHOOTON,,Happy
CHRISSABO,,Spuds
CLAYCARROLL,,Hawk
RONSWOBODA,,Rocky
EDCHARLES,,The Glider
JOHNSTEARNS,,Bad Dude
SIDFERNANDEZ,,El Sid
BOBOJEDA,,Bobby O
HOWARDJOHNSON,,HoJo
BRETSABERHAGEN,,Sabes
JIMEDMONDS,,Jimmy Ballgame
YADIERMOLINA,,Yadi
ADAMWAINWRIGHT,,Waino
ALHRABOSKY,,The Mad Hungarian
TEDSIMMONS,,Simba
MIKESHANNON,,Moon Man
HARVEYHADDIX,,The Kitten
BILLVIRDON,,Quail
BOBFRIEND,,Warrior
VERNLAW,,Deacon
ROYFACE,,The Baron
DICKSTUART,,Dr. Strangeglove
DONHOAK,,Tiger
ALOLIVER,,Scoop
PHILGARNER,,Scrap Iron
JOHNMILNER,,The Hammer
DONROBINSON,,Caveman
ANDREWMCCUTCHEN,,Cutch
GREGORYPOLANCO,,El Coffee
LLOYDMOSEBY,,Shaker
DEVONWHITE,,Devo
TOMHENKE,,The Terminator
JOSHDONALDSON,,The Bringer of Rain
JEFFREARDON,,The Terminator
TIMWALLACH,,Eli
DENNISMARTINEZ,,El Presidente
CESARTOVAR,,Pepito
FRANKVIOLA,,Sweet Music
GARYGAETTI,,The Rat
TOMBRUNANSKY,,Bruno
EDDIEGUARDADO,,Everyday Eddie
HIDEKIMATSUI,,Godzilla
JASONGIAMBI,,The Giambino
MIKEMUSSINA,,Moose
JOHNNYDAMON,,Caveman
NICKSWISHER,,Swish
MARKTEIXEIRA,,Tex
CURTISGRANDERSON,,Grandy
LUISSEVERINO,,Sevy
MICKEYRIVERS,,Mick the Quick
JOEPEPITONE,,Pepi
PHILLINZ,,Supermouth
BOBTURLEY,,Bullet Bob
TOMSTURDIVANT,,Snake
JIMCOATES,,The Mummy
LUISARROYO,,Yo-Yo
BOBSHAWKEY,,Sailor Bob
EVERETTSCOTT,,Deacon
GEORGEPIPGRAS,,The Danish Viking
GEORGESELKIRK,,Twinkletoes
ATLEYDONALD,,Swampy
BILLYJOHNSON,,Bull
PETEREISER,,Pistol Pete
CARLERSKINE,,Oisk
DONZIMMER,,Popeye,2,Zim
TRAVISJACKSON,,Stonewall
HALSCHUMACHER,,Prince Hal
FREDDIEFITZSIMMONS,,Fat Freddie
HARRYDANNING,,Harry the Horse
CLIFFMELTON,,Mountain Music
DICKBARTELL,,Rowdy Richard
BABEPHELPS,,Blimp
CHARLIEGRIMM,,Jolly Cholly
RIGGSSTEPHENSON,,Old Hoss
GUYBUSH,,The Mississippi Mudcat
LONWARNEKE,,Arkansas Hummingbird
JIMBOTTOMLEY,,Sunny Jim
JESSEHAINES,,Pop
BILLHALLAHAN,,Wild Bill
LEODUROCHER,,Leo the Lip,2,The Lip
DAVEBANCROFT,,Beauty
ROSSYOUNGS,,Pep
DOLFLUQUE,,The Pride of Havana
MIKEDONLIN,,Turkey Mike
JEFFTESREAU,,Big Jeff
SOLLYHOFMAN,,Circus Solly
JACKGLASSCOCK,,Pebbly Jack
JIMO'ROURKE,<1959,Orator Jim
FRANKSCHULTE,,Wildfire
LARRYDOYLE,,Laughing Larry
BILLLEE,<1969,Big Bill
BILLLEE,>1947,Spaceman
SAMJONES,,Toothpick Sam
KENGRIFFEY,>1991,Junior,2,The Kid
RANDYJOHNSON,>1984,The Big Unit
FELIXHERNANDEZ,,King Felix
VLADIMIRGUERRERO,<2019,Vlad the Impaler
BILLYWILLIAMS,<1969,Sweet Swingin' Billy
JAYBUHNER,,Bone
AMOSOTIS,,Famous Amos
STEVEBALBONI,,Bye Bye
BOBSTANLEY,,Steamer
MIKEGREENWELL,,Gator
TOMGORDON,,Flash
DAISUKEMATSUZAKA,,Dice-K
SHANEVICTORINO,,The Flyin' Hawaiian
RAFAELDEVERS,,Carita
GEORGESCOTT,>1920,Boomer
BILLMONBOUQUETTE,,Monbo
HIDEONOMO,,The Tornado
JEFFREYLEONARD,,Hac-Man
MATTCAIN,,The Horse
FREDMERKLE,,Bonehead
ROGERBRESNAHAN,,The Duke of Tralee
BILLDAHLEN,,Bad Bill
TIMKEEFE,,Sir Timothy
MICKEYWELCH,,Smiling Mickey
HEINIEZIMMERMAN,,The Great Zim
HANKSAUER,,Mayor of Wrigley Field
RANDYHUNDLEY,,The Rebel
RICKREUSCHEL,,Big Daddy
LEONDURHAM,,Bull
GARYMATTHEWS,<1999,Sarge
KEITHMORELAND,,Zonk
CARLOSZAMBRANO,,Big Z
BENZOBRIST,,Zorilla
DAVIDROSS,,Grandpa Rossy
JOAQUINANDUJAR,,One Tough Dominican
HARRYWALKER,,Harry the Hat
DIXIEWALKER,>1912,The People's Cherce
TOMMYLEACH,,Wee Tommy
ROBERTOCLEMENTE,,The Great One
KENTTEKULVE,,Teke
BOBBYBONILLA,,Bobby Bo
JOHNNYVANDER MEER,,The Dutch Master
JOENUXHALL,,The Old Left-hander
GAVVYCRAVATH,,Cactus
CHASEUTLEY,,The Man
CARLOSRUIZ,,Chooch
PATBURRELL,,Pat the Bat
EDGARDOALFONZO,,Fonzie
PETEALONSO,,Polar Bear
MARVTHRONEBERRY,,Marvelous Marv
JOHNNYMURPHY,,Grandma
JIMBOUTON,,Bulldog
BUCKYHARRIS,,The Boy Wonder
JACKCOOMBS,,Colby Jack
MAXBISHOP,,Camera Eye
GEORGEEARNSHAW,,Moose
ALBUMBRY,,The Bee
LANCEPARRISH,,Big Wheel
EARLAVERILL,<1956,The Earl of Snohomish
SAMMCDOWELL,,Sudden Sam
ANDRETHORNTON,,Thunder
JOECHARBONEAU,,Super Joe
TRAVISHAFNER,,Pronk
COREYKLUBER,,Klubot
FRANCISCOLINDOR,,Mr. Smile
MINNIEMINOSO,,The Cuban Comet
JACKMCDOWELL,,Black Jack
CARLMAYS,,Sub
MELPARNELL,,Dusty
WALTDROPO,,Moose
ALVINDAVIS,,Mr. Mariner
SALVADORPEREZ,,Salvy
RYANBRAUN,>2007,The Hebrew Hammer
BILLYWAGNER,,Billy the Kid
CARLOSGONZALEZ,,CarGo
DONTRELLEWILLIS,,D-Train
WILCYMOORE,,Cy
BILLLAMAR,,Good Time Bill
KENHARRELSON,,The Hawk
NELSONCRUZ,>2003,Boomstick
ANTHONYRENDON,,Tony Two Bags
JUANSOTO,,Childish Bambino
PAULGOLDSCHMIDT,,Goldy
CHARLIEBLACKMON,,Chuck Nazty
EDWINDIAZ,>1999,Sugar
GEORGEGORE,,Piano Legs
CHARLIECOMISKEY,,The Old Roman
PETEBROWNING,,The Gladiator,2,The Louisville Slugger
TONYMULLANE,,The Apollo of the Box
SAMTHOMPSON,,Big Sam
WILBERTROBINSON,,Uncle Robbie
JAKEBECKLEY,,Eagle Eye
BILLLANGE,,Little Eva
JACKCHESBRO,,Happy Jack
NEDHANLON,,Foxy Ned
EDKONETCHY,,Big Ed
HALCHASE,,Prince Hal
BILLCARRIGAN,,Rough
HARRYCOVELESKI,,The Giant Killer
BILLWAMBSGANSS,,Wamby
GEORGEUHLE,,The Bull
BILLKILLEFER,,Reindeer Bill
BOBUECKER,,Mr. Baseball
JIMBROSNAN,,The Professor
ZEKEBONURA,,Banana Nose
DOMDALLESSANDRO,,Dim Dom
VIRGILTRUCKS,,Fire
FRANKLARY,,The Yankee Killer
BOBHAZLE,,Hurricane
SAMJETHROE,,The Jet
KENNYROGERS,,The Gambler
PETEINCAVIGLIA,,Inky
STEVEBEDROSIAN,,Bedrock
DEIONSANDERS,,Prime Time,2,Neon Deion
ERICDAVIS,,Eric the Red
JIMGANTNER,,Gumby
JEFFFRANCOEUR,,Frenchy
JASONHEYWARD,,J-Hey
EVANGATTIS,,El Oso Blanco
BRANDONBELT,,Baby Giraffe
JOHNMONTEFUSCO,,The Count
GREGMINTON,,Moon Man
ELRODHENDRICKS,,Ellie
LEEMAY,,The Big Bopper
JOHNLOWENSTEIN,,Brother Lo
RANDYMILLIGAN,,Moose
CHRISDAVIS,,Crush
BAKEMCBRIDE,,Shake 'n Bake
VONHAYES,,5-for-1
ODUBELHERRERA,,El Torito
KIDELBERFELD,,The Tabasco Kid
ALORTH,,The Curveless Wonder
ROGERPECKINPAUGH,,Peck
FREDHOFMANN,,Bootnose
MIKEMCNALLY,,Minooka Mike
SAMUELBYRD,,Babe Ruth's Legs
DANNYMACFAYDEN,,Deacon Danny
ROYWEATHERLY,,Stormy
JOHNNYKLING,,Noisy
WALTWILLIAMS,,No-Neck
RALPHGARR,,Road Runner
AURELIOLOPEZ,,Senor Smoke
DMITRIYOUNG,,Da Meat Hook
JACKPFIESTER,,Jack the Giant Killer
JAKEWEIMER,,Tornado Jake
VICWILLIS,,The Delaware Peach
SAMLEEVER,,The Goshen Schoolmaster
MILLERHUGGINS,,The Mighty Mite
BILLDOAK,,Spittin' Bill
LEEMEADOWS,,Specs
EVANLONGORIA,,Longo
JAMESSHIELDS,,Big Game James
MIKEMOUSTAKAS,,Moose
BILLYBUTLER,,Country Breakfast
JOAKIMSORIA,,The Mexicutioner
JOSELIMA,,Lima Time
BOBHAMELIN,,The Hammer
FRANCISCORODRIGUEZ,<2010,K-Rod
ANDRELTONSIMMONS,,Simba
CASEYSTENGEL,,The Old Perfessor
TONYPEREZ,,Doggie
GEORGEFOSTER,,Yahoo
JULIANJAVIER,,Hoolie
MIKECUELLAR,,Crazy Horse
FERNANDOTATIS,>2010,El Nino
EDGARMARTINEZ,,Gar
PEDROMARTINEZ,>1997,Petey
DONBAYLOR,,Groove
JIMRICE,,Jim Ed
WARRENSPAHN,,Spahnie
YOGIBERRA,,The Yogi
JACKIEJENSEN,,The Golden Boy
NELLIEFOX,,Mighty Mite
SPARKYLYLE,,The Count
DICKALLEN,,Crash
GATESBROWN,,The Gator
DENNYMCLAIN,,Sky King
FRANKROBINSON,,Robby
BOJACKSON,,Bo Knows
MIKEPIAZZA,,Pizza Man
ERICGAGNE,,Game Over
GEORGEZETTLEIN,,The Charmer
LEVIMEYERLE,,Long Levi
GEORGEBRADLEY,<1946,Grin
JOESTART,,Old Reliable
DAVYFORCE,,Wee Davy
WILLWHITE,,Whoop-La
JOHNMORRILL,,Honest John
GEORGEWEIDMAN,,Stump
PUDGALVIN,,The Little Steam Engine,2,Gentle Jeems
JOHNREILLY,,Long John
HUGHDAILY,,One Arm
JOEHORNUNG,,Ubbo Ubbo
EDMORRIS,<1922,Cannonball
JIMWHITNEY,,Grasshopper Jim
FREDDUNLAP,,Sure Shot
HARDYRICHARDSON,,Old True Blue
WILLIAMROBINSON,,Yank
BOBCARUTHERS,,Parisian Bob
EDCRANE,,Cannonball
JOHNWARD,>1885,Monte
DAVEFOUTZ,,Scissors
FREDPFEFFER,,Dandelion
MARKBALDWIN,,Fido
TOMMYTUCKER,,Foghorn
JACKBOYLE,<1912,Honest Jack
GEORGEMILLER,>1884,Doggie
TOMDALY,<1913,Tido
THOMASBURNS,,Oyster
CONNIEMACK,,The Tall Tactician
MATTKILROY,,Matches
BILLHUTCHISON,,Wild Bill
MIKETIERNAN,,Silent Mike
JACKSTIVETTS,,Happy Jack
GEORGEVAN HALTREN,,Rip
BILLJOYCE,,Scrappy Bill
JACKDOYLE,,Dirty Jack
JACKO'CONNOR,<1981,Peach Pie
WILLIAMCLARKE,,Boileryard
TOMMYDOWD,,Buttermilk Tommy
HERMANLONG,,Germany
BOBBYLOWE,,Link
DUFFCOOLEY,,Sir Richard
GEORGELACHANCE,,Candy
JOHNANDERSON,<1958,Honest John
JAMESCASEY,,Doc
CLARKGRIFFITH,,The Old Fox
JACKTAYLOR,>1899,Brakeman Jack
JIMMYCALLAHAN,,Nixey
TOMHUGHES,<1906,Long Tom
CLAUDERITCHEY,,Little All Right
JOHNBARRY,,Shad
BILLBERNHARD,,Strawberry Bill
HARRYHOWELL,,Handsome Harry
DAVYJONES,,Kangaroo
SAMMYSTRANG,,The Dixie Thrush
FRANKISBELL,,Bald Eagle
EDABBATICCHIO,,Batty
HARRYDAVIS,<1932,Jasper
GEORGEWINTER,,Sassafras
BOBBYWALLACE,,Rhody
ADDIEJOSS,,The Human Hairpin
CHARLIEHEMPHILL,,Eagle Eye
BILLDONOVAN,<1942,Wild Bill
EDKILLIAN,,Twilight Ed
IRVYOUNG,,Young Cy
EARLMOORE,,Crossfire
BARNEYPELTY,,The Yiddish Curver
JOHNTITUS,,Silent John
GEORGEMULLIN,,Wabash George
GABBYSTREET,,Old Sarge
EDDIEGRANT,,Harvard Eddie
GEORGEGIBSON,,Moon
BRISLORD,,The Human Eyeball
GEORGESTOVALL,,Firebrand
CHARLESBENDER,,Chief
EDREULBACH,,Big Ed
CHARLEYHALL,,Sea Lion
OWENWILSON,,Chief
JACKMEYERS,,Chief
JIMSCOTT,,Death Valley Jim
DICKHOBLITZELL,,Hobby
HUBPERDUE,,The Gallatin Squash
BILLMCKECHNIE,,Deacon
ROLLIEZEIDER,,Bunions
CLYDEMILAN,,Deerfoot
BILLRARIDEN,,Bedford Bill
EDDIEMURPHY,,Honest Eddie
JOEBENZ,,Butcher Boy
RAYCHAPMAN,,Chappie
GEORGEWHITTED,,Possum
PHILDOUGLAS,,Shufflin' Phil
DAVEDANFORTH,,Dauntless Dave
BILLYSOUTHWORTH,,Billy the Kid
ALSCHACHT,,The Clown Prince
WALTERHOLKE,,Union Man
JIMBAGBY,<1938,Sarge
GEORGEKELLY,,Highpockets
FRANKSNYDER,,Pancho
CHARLIEJAMIESON,,Cuckoo
ARNOLDSTATZ,,Jigger
GEORGETOPORCER,,Specs
BILLSHERDEL,,Wee Willie
EDDIEBROWN,,Glass Arm Eddie
JOHNNYMORRISON,,Jughandle Johnny
BIBBFALK,,Jockey
JOEHAUSER,,Unser Choe
CARMENHILL,,Bunker
HORACEFORD,,Hod
HUBPRUETT,,Shucks
HOLLISTHURSTON,,Sloppy
BOBFOTHERGILL,,Fatty
GEORGEGRANTHAM,,Boots
JIMMYDYKES,,The Round Man
FREDDIELINDSTROM,,Lindy
REDLUCAS,,The Nashville Narcissus
PHILCOLLINS,,Fidgety Phil
OSCARMELILLO,,Spinach
DICKPORTER,,Twitches
ROYMAHAFFEY,,Popeye
TEDLYONS,,Sunday Teddy
JOESTRIPP,,Jersey Joe
CHARLIEROOT,,Chinski
ROYPARMELEE,,Tarzan
ELONHOGSETT,,Chief
MONTEWEAVER,,Prof
WALTERALSTON,,Smokey
MONTYSTRATTON,,Gander
VIRGILDAVIS,,Spud
ODELLHALE,,Bad News
TONYCUCCINELLO,,Cooch
JIMTURNER,,Milkman Jim
ROLLIEHEMSLEY,,Rollicking Rollie
MELHARDER,,Chief
ALLOPEZ,,El Senor
BOBJOHNSON,<1960,Indian Bob
DOCCRAMER,,Flit
HUGHMULCAHY,,Losing Pitcher
LUKEHAMLIN,,Hot Potato
MORRIEARNOVICH,,Snooker
CURTDAVIS,,Coonskin
FRANKCRESPI,,Creepy
FRANKMCCORMICK,,Buck
BILLDIETRICH,,Bullfrog
MERRILLMAY,,Pinky
CLYDESHOUN,,Hardrock
JIMTOBIN,,Abba Dabba
JIMTABOR,,Rawhide
BILLNICHOLSON,,Swish
KENKELTNER,,Butch
LOUNOVIKOFF,,The Mad Russian
LOUBOUDREAU,,Old Shufflefoot
JOHNNYHOPP,,Hippity
EMILVERBAN,,The Antelope
ERVDUSAK,,Four Sack
DAVEFERRISS,,Boo
JOEDOBSON,,Burrhead
TEDWILKS,,Cork
GEORGEMETKOVICH,,Catfish
WILLIEJONES,,Puddin' Head
ALBRAZLE,,Cotton
GENEMAUCH,,The Little General
JOHNNYSCHMITZ,,Bear Tracks
CLYDEVOLLMER,,Dutch the Clutch
RALPHHOUK,,The Major
ELLISKINDER,,Old Folks
TOMMORGAN,,Plowboy
RUSSMEYER,,The Mad Monk
WAYNETERWILLIGER,,Twig
RANDYJACKSON,,Handsome Ransom
HARRYAGGANIS,,The Golden Greek
HALBROWN,,Skinny
CLINTCOURTNEY,,Scrap Iron
HARRYSIMPSON,,Suitcase
BOBBOYD,,The Rope
CHARLIEMAXWELL,,Paw Paw
WALTMORYN,,Moose
FRANKTHOMAS,<1990,The Big Donkey
SPARKYANDERSON,,Captain Hook
WHITEYHERZOG,,The White Rat
DONMOSSI,,The Sphinx
GARYBELL,,Ding Dong
ROGERCRAIG,,Humm Baby
DICKSCHOFIELD,<1983,Ducky
DONBLASINGAME,,The Blazer
BILLYO'DELL,,Digger
JIMGENTILE,,Diamond Jim
JACKIEBRANDT,,Flakey
CAMILOPASCUAL,,Little Potato
RODKANEHL,,Hot Rod
LEONWAGNER,,Daddy Wags
LOUJOHNSON,>1894,Sweet Lou
CHUCKHILLER,,Iron Hands
PHILREGAN,,The Vulture
CLAUDERAYMOND,,Frenchy
MACKJONES,,Mack the Knife
LEOCARDENAS,,Chico
CURTBLEFARY,,Clank
GENEMICHAEL,,Stick
OLLIEBROWN,,Downtown
PAULBLAIR,,Motormouth
FELIXMILLAN,,The Cat
DOUGRADER,,The Red Rooster
RONBLOMBERG,,Boomer
GEORGETHEODORE,,The Stork
FREDDIEPATEK,,The Flea
JERRYKOOSMAN,,Kooz
FREDSTANLEY,,Chicken
DONSTANHOUSE,,Stan the Man Unusual,2,Full Pack
BILLCAMPBELL,,Soup
RICHIEHEBNER,,The Gravedigger
KENREITZ,,The Zamboni Machine
DICKTIDROW,,Dirt
TIMFOLI,,Crazy Horse
RODNEYSCOTT,,Cool Breeze
TOMPACIOREK,,Wimpy
JOSECRUZ,<1997,Cheo
RICKBURLESON,,The Rooster
MIKEHARGROVE,,The Human Rain Delay,2,Grover
GEORGEHENDRICK,,Silent George
JIMKERN,,Emu
CLIFFJOHNSON,,Heathcliff
JERRYREMY,,RemDawg
DANFORD,,Disco Dan
DICKRUTHVEN,,Rufus
BERTBLYLEVEN,,The Frying Dutchman
JOHNWATHAN,,Duke
MIKEEASLER,,The Hit Man
BILLCAUDILL,,The Inspector
BRIANDOWNING,,The Incredible Hulk
ALHOLLAND,,Mr. T
STEVETROUT,,Rainbow
GARRYTEMPLETON,,Jump Steady
FLOYDRAYFORD,,Sugar Bear
LONNIESMITH,,Skates
STEVELYONS,,Psycho
TERRYFRANCONA,,Tito
BOBWALK,,Whirlybird
JOSEOQUENDO,,The Secret Weapon
MIKELAVALLIERE,,Spanky
KEVINMITCHELL,,World
REXHUDLER,,The Wonder Dog
JOSELIND,,Chico
HENSLEYMEULENS,,Bam Bam
LANCEJOHNSON,,One Dog
JIMLEYRITZ,,The King
NORMCHARLTON,,The Sheriff
JEFFBRANTLEY,,Cowboy
JOSEMESA,,Joe Table
RICHGARCES,,El Guapo
KIRKRUETER,,Woody
JEFFCONINE,,Mr. Marlin
TODDJONES,,The Roofer
CARLEVERETT,,Jurassic Carl
LUISGONZALEZ,<2004,Gonzo
TIMWAKEFIELD,,Wake
KAZUHIROSASAKI,,Daimajin
ANTONIOALFONSECA,,El Pulpo
SEANCASEY,,The Mayor
BYUNG-HYUNKIM,,BK
DERREKLEE,,D-Lee
JASONISRINGHAUSEN,,Izzy
BOBBYABREU,,El Comedulce
CHRISCARPENTER,<2011,Carp
KEVINMENCH,,Shrek
CHADCORDERO,,The Chief
FRANCISCOCORDERO,,CoCo
TIMHUDSON,,Huddy
ORLANDOHUDSON,,O-Dog
ROCCOBALDELLI,,The Woonsocket Rocket
ADAMDUNN,,Big Donkey
JOELZUMAYA,,Zoom Zoom
JOSECONTRERAS,,El Titan de Bronce
JOSEVALVERDE,,Papa Grande
RYANTHERIOT,,The Riot
BRIANWILSON,,The Beard
BRANDONPHILLIPS,,Dat Dude
DAVIDROBERTSON,,D-Rob
HANLEYRAMIREZ,,HanRam
MELKYCABRERA,,The Melkman
AUSTINJACKSON,,A-Jax
CARLOSGOMEZ,,Go-Go
RYANZIMMERMAN,,Mr. National
DUSTINPEDROIA,,Laser Show
NICKMARKAKIS,,Kakes
JARRODSALTALAMACCHIA,,Salty
MICHAELSAUNDERS,,The Condor
ALEXGORDON,,Gordo
MICHAELBRANTLEY,,Dr. Smooth
HUNTERPENCE,,The Reverend
JEFFSAMARDZIJA,,Shark
BRETTGARDNER,,Gardy
HISASHIIWAKUMA,,Kuma
CHARLIEMORTON,>1885,Ground Chuck
CARLOSMARTINEZ,>2009,Tsunami
WILSONRAMOS,,The Buffalo
DIDIGREGORIUS,,Sir Didi
CARLOSCARRASCO,,Cookie
MATTADAMS,,Big City
KHRISDAVIS,,Khrush
MASAHIROTANAKA,,Ma-kun
JAMESPAXTON,,Big Maple
JUNG HOKANG,,King Kang
SEUNGHWANOH,,The Final Boss,2,Stone Buddha
DJLEMAHIEU,,The Machine
MIKEFOLTYNEWICZ,,Folty
CHRISTIANYELICH,,Yeli
JOSEABREU,,Pito
KYLEHENDRICKS,,The Professor
DAVIDPERALTA,,Freight Train
KEVINPILLAR,,Superman
HYUN JINRYU,,The Korean Monster
ENRIQUEHERNANDEZ,,Kike
LUISCASTILLO,>2022,La Piedra
EUGENIOSUAREZ,,Geno
MARCELLOZUNA,,Big Bear
GARYSANCHEZ,,The Kraken
YULIGURRIEL,,La Pina
BLAKESNELL,,Snellzilla
JOSEBERRIOS,,La Makina
JACKSONFRAZIER,,Red Thunder
ROSSSTRIPLING,,Chicken Strip
SHOHEIOHTANI,,Shotime
CODYBELLINGER,,Belli
JEFFMCNEIL,,Flying Squirrel
FRANMILREYES,,The Franimal
NESTORCORTES,,Nasty Nestor
LUISARRAEZ,,La Regadera
JULIORODRIGUEZ,,J-Rod
LUISROBERT,,La Pantera
ADOLISGARCIA,,El Bombi
FELIXBAUTISTA,,The Mountain
HOME RUNBAKER,,Home Run
BULLET JOEBUSH,,Bullet Joe
GLENNWRIGHT,,Buckshot
EDSUMMERS,,Kickapoo Ed
BILLSINGER,,The Singer Throwing Machine
LEFTYO'DOUL,,The Man in the Green Suit
ARLIELATHAM,,The Freshest Man on Earth
CANDYCUMMINGS,,Candy
KINGKELLY,,King
OLD HOSSRADBOURN,,Old Hoss
RABBITMARANVILLE,,Rabbit
CHIPPERJONES,,Chipper
CHILIDAVIS,,Chili
BUDDYBELL,,Buddy
GOOSEGOSLIN,,Goose
BIDMCPHEE,,Bid
STUFFYMCINNIS,,Stuffy
BOOGPOWELL,<2017,Boog
DUSTYBAKER,,Dusty
CYWILLIAMS,,Cy
KIDGLEASON,,Kid
DONIEBUSH,,Donie
PIETRAYNOR,,Pie
BUDDYMYER,,Buddy
KIKICUYLER,,Kiki
COOKIEROJAS,,Cookie
BINGMILLER,,Bing
ARKYVAUGHAN,,Arky
PINKYHIGGINS,,Pinky
DEACONMCGUIRE,,Deacon
DODEPASKERT,,Dode
GERMANYSMITH,,Germany
SMOKYBURGESS,,Smoky
WHITEYLOCKMAN,,Whitey
KIPSELBACH,,Kip
DOTSMILLER,,Dots
COCOCRISP,,Coco
DUKEFARRELL,,Duke
DEACONWHITE,,Deacon
BABEHERMAN,,Babe
PINKYWHITNEY,,Pinky
BUDHARRELSON,,Bud
CYSEYMOUR,,Cy
BUCKHERZOG,,Buck
BABY DOLLJACOBSON,,Baby Doll
MUDDYRUEL,,Muddy
GINGERBEAUMONT,,Ginger
DUFFYLEWIS,,Duffy
CUPIDCHILDS,,Cupid
SPARKYADAMS,,Sparky
MOOKIEWILSON,,Mookie
PEANUTSLOWREY,,Peanuts
BUCKYDENT,,Bucky
REDKRESS,,Red
MOOKIEBETTS,,Mookie
BUSTERPOSEY,,Buster
TOPSYHARTSEL,,Topsy
BUDDYLEWIS,,Buddy
HACKWILSON,,Hack
BONESELY,,Bones
KITTYBRANSFIELD,,Kitty
BUCKEWING,,Buck
RUBEBRESSLER,,Rube
BUTCHWYNEGAR,,Butch
REDDOOIN,,Red
IRISHMEUSEL,,Irish
NEMOLEIBOLD,,Nemo
REDMURRAY,,Red
BUCKWEAVER,,Buck
RABBITWARSTLER,,Rabbit
BIPROBERTS,,Bip
CHICKENWOLF,,Chicken
REDROLFE,,Red
CYPERKINS,,Cy
MULEHAAS,,Mule
DOCLAVAN,,Doc
BIRDIETEBBETTS,,Birdie
GERMANYSCHAEFER,,Germany
SKIPSCHUMAKER,,Skip
HOOTEVERS,,Hoot
WHITEYWITT,,Whitey
BABEDAHLGREN,,Babe
SKEETERNEWSOME,,Skeeter
BUCKFREEMAN,<1921,Buck
HICKCARPENTER,,Hick
REDSMITH,<1917,Red
POPSMITH,,Pop
RIPRADCLIFF,,Rip
BUDDYKERR,,Buddy
BUBBAPHILLIPS,,Bubba
DOCJOHNSTON,,Doc
TIPO'NEILL,,Tip
PINGBODIE,,Ping
BUCKMARTINEZ,,Buck
COOKIELAVAGETTO,,Cookie
SNUFFYSTIRNWEISS,,Snuffy
SOCKSSEYBOLD,,Socks
SHANTYHOGAN,,Shanty
BUDDYROSAR,,Buddy
MOOSESOLTERS,,Moose
SONNYJACKSON,,Sonny
DUCKYHOLMES,<1906,Ducky
BUCKRODGERS,,Buck
FRENCHYBORDAGARAY,,Frenchy
BUGHOLLIDAY,,Bug
POPSNYDER,,Pop
BUDDYHASSETT,,Buddy
RIPREPULSKI,,Rip
WHITEYKUROWSKI,,Whitey
REDRUFFING,,Red
DOCGESSLER,,Doc
BUMPWILLS,,Bump
TUGMCGRAW,,Tug
BUCKJORDAN,,Buck
POPSCHRIVER,,Pop
SCOOTERGENNETT,,Scooter
BUDDYGROOM,,Buddy
BABEPINELLI,,Babe
BUDSTEWART,,Bud
GREASYNEALE,,Greasy
HAPPYFELSCH,,Happy
BIRDIECREE,,Birdie
BUTCHHENLINE,,Butch
BUTCHHOBSON,,Butch
PEPYOUNG,,Pep
BABEYOUNG,,Babe
DUFFYDYER,,Duffy
BUCKYWALTERS,,Bucky
SAD SAMJONES,,Sad Sam
SMOKY JOEWOOD,,Smoky Joe
SKEETERWEBB,,Skeeter
BUDDYBRADFORD,,Buddy
DOCBUSHONG,,Doc
REDFABER,,Red
MUDCATGRANT,,Mudcat
ROWDYTELLEZ,,Rowdy
DUSTYMILLER,<1902,Dusty
PINKYHARGRAVE,,Pinky
KIDNICHOLS,,Kid
DOCPOWERS,,Doc
BUTCHHUSKEY,,Butch
DUTCHLEONARD,>1925,Dutch
COTTONTIERNEY,,Cotton
BOBONEWSOM,,Bobo
DUSTYCOOKE,,Dusty
RUBEWALKER,,Rube
REDWILSON,,Red
DOCFARRELL,,Doc
REDKLEINOW,,Red
WHITEYWIETELMANN,,Whitey
BUSTERADAMS,,Buster
DUSTYRHODES,,Dusty
BAMAROWELL,,Bama
RUBELUTZKE,,Rube
WINMERCER,,Win
DOCMILLER,,Doc
RUBEELLIS,,Rube
DOCWHITE,,Doc
FIRPOMARBERRY,,Firpo
TIPPYMARTINEZ,,Tippy
RUBEWALBERG,,Rube
HOOKSDAUSS,,Hooks
RUBEMARQUARD,,Rube
CAPPETERSON,,Cap
DIZZYTROUT,,Dizzy
REDAMES,,Red
BUMPHADLEY,,Bump
BUDCLANCY,,Bud
CATFISHHUNTER,,Catfish
DOCCRANDALL,,Doc
SCHOOLBOYROWE,,Schoolboy
DUTCHRUETHER,,Dutch
PINCHTHOMAS,,Pinch
BABEADAMS,,Babe
BOSSSCHMIDT,,Boss
SWEDERISBERG,,Swede
SLIMSALLEE,,Slim
BUDSOUCHOCK,,Bud
BUCKCROUSE,,Buck
BOOTSDAY,,Boots
REDKILLEFER,,Red
SKIPLOCKWOOD,,Skip
JUMBODAVIS,,Jumbo
WHITEYALPERMANN,,Whitey
BUBBAMORTON,,Bubba
DAZZYVANCE,,Dazzy
KIDBALDWIN,,Kid
RUBEBENTON,,Rube
RIPRUSSELL,,Rip
RIPSEWELL,,Rip
COCOLABOY,,Coco
SILVERKING,,Silver
BUCKFARMER,,Buck
MOXMCQUERY,,Mox
RUBEWADDELL,,Rube
SONNYSIEBERT,,Sonny
BLUE MOONODOM,,Blue Moon
BUDDYBLACK,,Buddy
REDEHRET,,Red
HIPPOVAUGHN,,Hippo
LEFTYTYLER,,Lefty
TUCKTURNER,,Tuck
DEACONPHILLIPPE,,Deacon
HOOKSWILTSE,,Hooks
BUDMETHENY,,Bud
REDDONAHUE,,Red
DUTCHZWILLING,,Dutch
LEFTYMARR,,Lefty
BOBOOSBORNE,,Bobo
TEXMCDONALD,,Tex
BUDNORRIS,,Bud
SKEETERBARNES,,Skeeter
SLIMHARRISS,,Slim
HACKMILLER,<1944,Hack
LEFTYDAVIS,,Lefty
PUMPSIEGREEN,,Pumpsie
JUMBOLATHAM,,Jumbo
WHITEYPLATT,,Whitey
PREACHERROE,,Preacher
CYFALKENBERG,,Cy
BUTCHNIEMAN,,Butch
SPUDJOHNSON,,Spud
DUTCHLEONARD,<1933,Dutch
KIDCARSEY,,Kid
SADIEMCMAHON,,Sadie
FATTYBRIODY,,Fatty
BABEBORTON,,Babe
DOCEDWARDS,,Doc
RIPCOLLINS,,Rip
DOCMEDICH,,Doc
BUDDYBIANCALANA,,Buddy
REDSHANNON,,Red
SHERIFFBLAKE,,Sheriff
TEXCLEVENGER,,Tex
BUNKCONGALTON,,Bunk
HACKSIMMONS,,Hack
SARGECONNALLY,,Sarge
DOCAYERS,,Doc
TEXCARLETON,,Tex
LEFTYLEIFIELD,,Lefty
REDWORTHINGTON,,Red
DOCCOOK,,Doc
REDBARNES,,Red
DUTCHMEYER,,Dutch
DUKEKENWORTHY,,Duke
LEFTYSTEWART,,Lefty
TEXERWIN,,Tex
REDMUNGER,,Red
BUDDYBLATTNER,,Buddy
MOOSEHAAS,,Moose
VINEGAR BENDMIZELL,,Vinegar Bend
BOOM-BOOMBECK,,Boom-Boom
STUBBYOVERMIRE,,Stubby
DOCGAUTREAU,,Doc
DOCMARSHALL,<1929,Doc
SKIPJUTZE,,Skip
REDBARRETT,,Red
JUMBOELLIOTT,,Jumbo
BUDDALEY,,Bud
TINYBONHAM,,Tiny
TEXHUGHSON,,Tex
CYBLANTON,,Cy
SATCHELPAIGE,,Satchel
LARRYWALKER,,Booger
OIL CANBOYD,,Oil Can
LARVELLBLANKS,,Sugar Bear)rows";
}

// Hands out the uniform number table the same way, as an unparsed view of static text. Its names
// are written differently from the nickname keys: one player is "NOLANRYAN" there, "Nolan Ryan"
// here, "Ryan,Nolan" among the special pitches and "RYAN,NOLAN" among the hard throwers. A name
// taken from one table therefore has to be brought to the other's form before it can match, and a
// plain comparison between tables finds nothing.
std::string_view KnownPlayerUniformNumberRows() {
  // Each row is a name in ordinary case, one comma and one number, so "Pee Wee Reese,1" must be
  // cut at the comma and not at a space. Numbers repeat between players, 44 and 42 among them, so
  // a number does not identify a row. The text starts right after the opening parenthesis and ends
  // right before the closing one: there is no empty first row and no line break after the last,
  // and a reader has to accept the end of the view as the end of a row. Anything typed between the
  // delimiters, a comment or blank line included, becomes data.
  return R"rows(Babe Ruth,3
Lou Gehrig,4
Joe DiMaggio,5
Mickey Mantle,7
Yogi Berra,8
Bill Dickey,8
Roger Maris,9
Phil Rizzuto,10
Thurman Munson,15
Whitey Ford,16
Don Mattingly,23
Elston Howard,32
Reggie Jackson,44
Ron Guidry,49
Derek Jeter,2
Mariano Rivera,42
Jorge Posada,20
Paul O'Neill,21
Jackie Robinson,42
Pee Wee Reese,1
Duke Snider,4
Jim Gilliam,19
Roy Campanella,39
Sandy Koufax,32
Don Drysdale,53
Don Sutton,20
Gil Hodges,14
Fernando Valenzuela,34
Hank Aaron,44
Eddie Mathews,41
Warren Spahn,21
Phil Niekro,35
Dale Murphy,3
Greg Maddux,31
Tom Glavine,47
John Smoltz,29
Chipper Jones,10
Willie Mays,24
Willie McCovey,44
Juan Marichal,27
Orlando Cepeda,30
Mel Ott,4
Carl Hubbell,11
Bill Terry,3
Gaylord Perry,36
Monte Irvin,20
Barry Bonds,25
Stan Musial,6
Lou Brock,20
Ozzie Smith,1
Red Schoendienst,2
Enos Slaughter,9
Dizzy Dean,17
Ken Boyer,14
Bruce Sutter,42
Ted Simmons,23
Ted Williams,9
Carl Yastrzemski,8
Bobby Doerr,1
Joe Cronin,4
Carlton Fisk,27
Johnny Pesky,6
Jim Rice,14
Wade Boggs,26
David Ortiz,34
Ernie Banks,14
Ron Santo,10
Ryne Sandberg,23
Fergie Jenkins,31
Roberto Clemente,21
Willie Stargell,8
Bill Mazeroski,9
Ralph Kiner,4
Pie Traynor,20
Johnny Bench,5
Tony Perez,24
Frank Robinson,20
Barry Larkin,11
Tom Seaver,41
Mike Piazza,31
Mike Schmidt,20
Steve Carlton,32
Richie Ashburn,1
Robin Roberts,36
Jim Bunning,14
Roy Halladay,34
Brooks Robinson,5
Jim Palmer,22
Eddie Murray,33
Cal Ripken,8
Al Kaline,6
Hank Greenberg,5
Charlie Gehringer,2
Alan Trammell,3
Harmon Killebrew,3
Rod Carew,29
Tony Oliva,6
Kirby Puckett,34
Joe Mauer,7
George Brett,5
Robin Yount,19
Paul Molitor,4
Rollie Fingers,34
Bob Feller,19
Lou Boudreau,5
Larry Doby,14
Jim Thome,25
Luke Appling,4
Nellie Fox,2
Luis Aparicio,11
Minnie Minoso,9
Harold Baines,3
Paul Konerko,14
Nolan Ryan,34
Rickey Henderson,24
Dennis Eckersley,43
Catfish Hunter,27
Jeff Bagwell,5
Craig Biggio,7
Trevor Hoffman,51
Dave Winfield,31
Edgar Martinez,11
Larry Walker,33
Todd Helton,17
Gary Carter,8
Andre Dawson,10)rows";
}

// Gives a read-only span over a fixed table of pitchers and the pitch each is known for. Unlike
// the two text tables above, the rows are already split into typed fields, so no parsing step can
// fail here. The function does not search: the caller walks the span and compares the names
// itself, in the "Last,First" form with its capitals as written. Initials keep their inner space,
// as in "Burnett,A. J.", so a name built without that space does not match.
std::span<const KnownSpecialPitch> KnownSpecialPitches() {
  // `static` is what keeps the returned span valid: a plain local array would be gone when the
  // function returns. The rows are grouped by pitch, from "SPIT" to "SLIDER", and sorted by name
  // only inside a group, so a binary search by name over the whole table would miss entries. The
  // sort is by character code, which is why "deGrom,Jacob" stands after "Worrell,Todd". A surname
  // alone is no key: "Wood" is on four rows under three pitches. The third value is 0 on every row
  // except that of "Bouton,Jim", which has 1969.
  static constexpr KnownSpecialPitch kRows[] = {
      {"Faber,Red", "SPIT", 0},
      {"Grimes,Burleigh", "SPIT", 0},
      {"Face,Roy", "FORKBALL", 0},
      {"Arroyo,Luis", "SCREW", 0},
      {"Brecheen,Harry", "SCREW", 0},
      {"Brewer,Jim", "SCREW", 0},
      {"Cuellar,Mike", "SCREW", 0},
      {"Gomez,Ruben", "SCREW", 0},
      {"Hernandez,Willie", "SCREW", 0},
      {"Hubbell,Carl", "SCREW", 0},
      {"Marshall,Mike", "SCREW", 0},
      {"Mathewson,Christy", "SCREW", 0},
      {"McGraw,Tug", "SCREW", 0},
      {"Valenzuela,Fernando", "SCREW", 0},
      {"Bearden,Gene", "KNUCKLE", 0},
      {"Bouton,Jim", "KNUCKLE", 1969},
      {"Candiotti,Tom", "KNUCKLE", 0},
      {"Cicotte,Eddie", "KNUCKLE", 0},
      {"Dickey,R. A.", "KNUCKLE", 0},
      {"Feierabend,Ryan", "KNUCKLE", 0},
      {"Fernandez,Jared", "KNUCKLE", 0},
      {"Fisher,Eddie", "KNUCKLE", 0},
      {"Fitzsimmons,Freddie", "KNUCKLE", 0},
      {"Gamboa,Eddie", "KNUCKLE", 0},
      {"Haefner,Mickey", "KNUCKLE", 0},
      {"Haeger,Charlie", "KNUCKLE", 0},
      {"Haines,Jesse", "KNUCKLE", 0},
      {"Hough,Charlie", "KNUCKLE", 0},
      {"Jannis,Mickey", "KNUCKLE", 0},
      {"Jolly,Dave", "KNUCKLE", 0},
      {"Lyons,Ted", "KNUCKLE", 0},
      {"Niekro,Joe", "KNUCKLE", 0},
      {"Niekro,Phil", "KNUCKLE", 0},
      {"Niggeling,Johnny", "KNUCKLE", 0},
      {"Purkey,Bob", "KNUCKLE", 0},
      {"Rommel,Eddie", "KNUCKLE", 0},
      {"Rucker,Nap", "KNUCKLE", 0},
      {"Schultz,Barney", "KNUCKLE", 0},
      {"Springer,Dennis", "KNUCKLE", 0},
      {"Summers,Ed", "KNUCKLE", 0},
      {"Tiefenauer,Bobby", "KNUCKLE", 0},
      {"Tobin,Jim", "KNUCKLE", 0},
      {"Wakefield,Tim", "KNUCKLE", 0},
      {"Waldron,Matt", "KNUCKLE", 0},
      {"Wilhelm,Hoyt", "KNUCKLE", 0},
      {"Wolff,Roger", "KNUCKLE", 0},
      {"Wood,Wilbur", "KNUCKLE", 0},
      {"Wright,Steven", "KNUCKLE", 0},
      {"Zink,Charlie", "KNUCKLE", 0},
      {"Aguilera,Rick", "SPLIT", 0},
      {"Beck,Rod", "SPLIT", 0},
      {"Clemens,Roger", "SPLIT", 0},
      {"Cobb,Alex", "SPLIT", 0},
      {"Contreras,Jose", "SPLIT", 0},
      {"Darling,Ron", "SPLIT", 0},
      {"Eovaldi,Nathan", "SPLIT", 0},
      {"Finley,Chuck", "SPLIT", 0},
      {"Gausman,Kevin", "SPLIT", 0},
      {"Haren,Dan", "SPLIT", 0},
      {"Harvey,Bryan", "SPLIT", 0},
      {"Henke,Tom", "SPLIT", 0},
      {"Imanaga,Shota", "SPLIT", 0},
      {"Iwakuma,Hisashi", "SPLIT", 0},
      {"Kuroda,Hiroki", "SPLIT", 0},
      {"McDowell,Jack", "SPLIT", 0},
      {"Morris,Jack", "SPLIT", 0},
      {"Neris,Hector", "SPLIT", 0},
      {"Nomo,Hideo", "SPLIT", 0},
      {"Odorizzi,Jake", "SPLIT", 0},
      {"Ohtani,Shohei", "SPLIT", 0},
      {"Putz,J. J.", "SPLIT", 0},
      {"Samardzija,Jeff", "SPLIT", 0},
      {"Sasaki,Kazuhiro", "SPLIT", 0},
      {"Schilling,Curt", "SPLIT", 0},
      {"Scott,Mike", "SPLIT", 0},
      {"Stewart,Dave", "SPLIT", 0},
      {"Sutter,Bruce", "SPLIT", 0},
      {"Tanaka,Masahiro", "SPLIT", 0},
      {"Uehara,Koji", "SPLIT", 0},
      {"Valverde,Jose", "SPLIT", 0},
      {"Yamamoto,Yoshinobu", "SPLIT", 0},
      {"Yates,Kirby", "SPLIT", 0},
      {"Abbott,Jim", "CUTTER", 0},
      {"Anderson,Tyler", "CUTTER", 0},
      {"Arrieta,Jake", "CUTTER", 0},
      {"Ashcraft,Graham", "CUTTER", 0},
      {"Bailey,Andrew", "CUTTER", 0},
      {"Bannister,Brian", "CUTTER", 0},
      {"Buehler,Walker", "CUTTER", 0},
      {"Buehrle,Mark", "CUTTER", 0},
      {"Bumgarner,Madison", "CUTTER", 0},
      {"Burnes,Corbin", "CUTTER", 0},
      {"Chavez,Jesse", "CUTTER", 0},
      {"Civale,Aaron", "CUTTER", 0},
      {"Clase,Emmanuel", "CUTTER", 0},
      {"Colome,Alex", "CUTTER", 0},
      {"Cortes,Nestor", "CUTTER", 0},
      {"Davis,Wade", "CUTTER", 0},
      {"Doval,Camilo", "CUTTER", 0},
      {"Duchscherer,Justin", "CUTTER", 0},
      {"Feldman,Scott", "CUTTER", 0},
      {"Godley,Zack", "CUTTER", 0},
      {"Halladay,Roy", "CUTTER", 0},
      {"Harris,Will", "CUTTER", 0},
      {"Jansen,Kenley", "CUTTER", 0},
      {"Janssen,Casey", "CUTTER", 0},
      {"Kluber,Corey", "CUTTER", 0},
      {"Leake,Mike", "CUTTER", 0},
      {"Lee,Cliff", "CUTTER", 0},
      {"Leiter,Al", "CUTTER", 0},
      {"Lester,Jon", "CUTTER", 0},
      {"Loaiza,Esteban", "CUTTER", 0},
      {"Lynn,Lance", "CUTTER", 0},
      {"Martin,Chris", "CUTTER", 0},
      {"McCarthy,Brandon", "CUTTER", 0},
      {"Mejia,Jenrry", "CUTTER", 0},
      {"Melancon,Mark", "CUTTER", 0},
      {"Miley,Wade", "CUTTER", 0},
      {"Minter,A. J.", "CUTTER", 0},
      {"Motte,Jason", "CUTTER", 0},
      {"Niese,Jonathon", "CUTTER", 0},
      {"Paxton,James", "CUTTER", 0},
      {"Pettitte,Andy", "CUTTER", 0},
      {"Rivera,Mariano", "CUTTER", 0},
      {"Robertson,David", "CUTTER", 0},
      {"Rogers,Kenny", "CUTTER", 0},
      {"Sabathia,CC", "CUTTER", 0},
      {"Sanchez,Anibal", "CUTTER", 0},
      {"Shaw,Bryan", "CUTTER", 0},
      {"Soriano,Rafael", "CUTTER", 0},
      {"Tomlin,Josh", "CUTTER", 0},
      {"Williams,Woody", "CUTTER", 0},
      {"Wilson,Brian", "CUTTER", 0},
      {"Wood,Travis", "CUTTER", 0},
      {"Yarbrough,Ryan", "CUTTER", 0},
      {"Zambrano,Carlos", "CUTTER", 0},
      {"Alcantara,Sandy", "CHANGE", 0},
      {"Anderson,Ian", "CHANGE", 0},
      {"Benoit,Joaquin", "CHANGE", 0},
      {"Boddicker,Mike", "CHANGE", 0},
      {"Boxberger,Brad", "CHANGE", 0},
      {"Buchholz,Clay", "CHANGE", 0},
      {"Capuano,Chris", "CHANGE", 0},
      {"Claudio,Alex", "CHANGE", 0},
      {"Clippard,Tyler", "CHANGE", 0},
      {"Collmenter,Josh", "CHANGE", 0},
      {"Conley,Adam", "CHANGE", 0},
      {"Cueto,Johnny", "CHANGE", 0},
      {"Danks,John", "CHANGE", 0},
      {"Davies,Zach", "CHANGE", 0},
      {"De La Rosa,Jorge", "CHANGE", 0},
      {"Devenski,Chris", "CHANGE", 0},
      {"Duffy,Danny", "CHANGE", 0},
      {"Estrada,Marco", "CHANGE", 0},
      {"Foulke,Keith", "CHANGE", 0},
      {"Francis,Jeff", "CHANGE", 0},
      {"Franco,John", "CHANGE", 0},
      {"Gagne,Eric", "CHANGE", 0},
      {"Garber,Gene", "CHANGE", 0},
      {"Gee,Dillon", "CHANGE", 0},
      {"Giolito,Lucas", "CHANGE", 0},
      {"Giusti,Dave", "CHANGE", 0},
      {"Glavine,Tom", "CHANGE", 0},
      {"Gonzales,Marco", "CHANGE", 0},
      {"Greinke,Zack", "CHANGE", 0},
      {"Hamels,Cole", "CHANGE", 0},
      {"Hamilton,Steve", "CHANGE", 0},
      {"Hammond,Chris", "CHANGE", 0},
      {"Hellickson,Jeremy", "CHANGE", 0},
      {"Hendricks,Kyle", "CHANGE", 0},
      {"Hernandez,Felix", "CHANGE", 0},
      {"Hoffman,Trevor", "CHANGE", 0},
      {"Jones,Doug", "CHANGE", 0},
      {"Kahnle,Tommy", "CHANGE", 0},
      {"Keefe,Tim", "CHANGE", 0},
      {"Kelly,Merrill", "CHANGE", 0},
      {"Key,Jimmy", "CHANGE", 0},
      {"Konstanty,Jim", "CHANGE", 0},
      {"LaRoche,Dave", "CHANGE", 0},
      {"Leibrandt,Charlie", "CHANGE", 0},
      {"Lima,Jose", "CHANGE", 0},
      {"Lincecum,Tim", "CHANGE", 0},
      {"Lopat,Eddie", "CHANGE", 0},
      {"Lopez,Pablo", "CHANGE", 0},
      {"Maddux,Greg", "CHANGE", 0},
      {"Madson,Ryan", "CHANGE", 0},
      {"Marcum,Shaun", "CHANGE", 0},
      {"Martinez,Ramon", "CHANGE", 0},
      {"McGregor,Scott", "CHANGE", 0},
      {"Means,John", "CHANGE", 0},
      {"Medlen,Kris", "CHANGE", 0},
      {"Miller,Stu", "CHANGE", 0},
      {"Milone,Tommy", "CHANGE", 0},
      {"Minor,Mike", "CHANGE", 0},
      {"Moyer,Jamie", "CHANGE", 0},
      {"Neagle,Denny", "CHANGE", 0},
      {"Ojeda,Bob", "CHANGE", 0},
      {"Okajima,Hideki", "CHANGE", 0},
      {"Paddack,Chris", "CHANGE", 0},
      {"Parker,Jarrod", "CHANGE", 0},
      {"Perez,Martin", "CHANGE", 0},
      {"Podres,Johnny", "CHANGE", 0},
      {"Price,David", "CHANGE", 0},
      {"Radke,Brad", "CHANGE", 0},
      {"Remlinger,Mike", "CHANGE", 0},
      {"Rodney,Fernando", "CHANGE", 0},
      {"Rogers,Trevor", "CHANGE", 0},
      {"Romero,Ricky", "CHANGE", 0},
      {"Ryu,Hyun Jin", "CHANGE", 0},
      {"Sandoval,Patrick", "CHANGE", 0},
      {"Santana,Johan", "CHANGE", 0},
      {"Schmidt,Jason", "CHANGE", 0},
      {"Sewell,Rip", "CHANGE", 0},
      {"Sherdel,Bill", "CHANGE", 0},
      {"Shields,James", "CHANGE", 0},
      {"Skubal,Tarik", "CHANGE", 0},
      {"Smyly,Drew", "CHANGE", 0},
      {"Soto,Mario", "CHANGE", 0},
      {"Spahn,Warren", "CHANGE", 0},
      {"Springs,Jeffrey", "CHANGE", 0},
      {"Strasburg,Stephen", "CHANGE", 0},
      {"Suarez,Ranger", "CHANGE", 0},
      {"Tanana,Frank", "CHANGE", 0},
      {"Tudor,John", "CHANGE", 0},
      {"Urquidy,Jose", "CHANGE", 0},
      {"Vargas,Jason", "CHANGE", 0},
      {"Villanueva,Carlos", "CHANGE", 0},
      {"Viola,Frank", "CHANGE", 0},
      {"Volquez,Edinson", "CHANGE", 0},
      {"Wacha,Michael", "CHANGE", 0},
      {"Weaver,Jered", "CHANGE", 0},
      {"Weaver,Luke", "CHANGE", 0},
      {"Webb,Logan", "CHANGE", 0},
      {"Williams,Devin", "CHANGE", 0},
      {"Adams,Babe", "CURVE", 0},
      {"Affeldt,Jeremy", "CURVE", 0},
      {"Alexander,Pete", "CURVE", 0},
      {"Allen,Cody", "CURVE", 0},
      {"Barnes,Matt", "CURVE", 0},
      {"Beckett,Josh", "CURVE", 0},
      {"Bedard,Erik", "CURVE", 0},
      {"Berrios,Jose", "CURVE", 0},
      {"Betances,Dellin", "CURVE", 0},
      {"Bieber,Shane", "CURVE", 0},
      {"Billingsley,Chad", "CURVE", 0},
      {"Blyleven,Bert", "CURVE", 0},
      {"Bond,Tommy", "CURVE", 0},
      {"Bradley,Archie", "CURVE", 0},
      {"Bridges,Tommy", "CURVE", 0},
      {"Brown,Mordecai", "CURVE", 0},
      {"Burnett,A. J.", "CURVE", 0},
      {"Cecil,Brett", "CURVE", 0},
      {"Coombs,Jack", "CURVE", 0},
      {"Cummings,Candy", "CURVE", 0},
      {"Davis,Mark", "CURVE", 0},
      {"Davis,Storm", "CURVE", 0},
      {"Dayley,Ken", "CURVE", 0},
      {"Dobson,Pat", "CURVE", 0},
      {"Erskine,Carl", "CURVE", 0},
      {"Flanagan,Mike", "CURVE", 0},
      {"Floyd,Gavin", "CURVE", 0},
      {"Ford,Whitey", "CURVE", 0},
      {"Fried,Max", "CURVE", 0},
      {"Gallardo,Yovani", "CURVE", 0},
      {"Gallen,Zac", "CURVE", 0},
      {"German,Domingo", "CURVE", 0},
      {"Glasnow,Tyler", "CURVE", 0},
      {"Gonzalez,Gio", "CURVE", 0},
      {"Gooden,Dwight", "CURVE", 0},
      {"Gordon,Tom", "CURVE", 0},
      {"Gray,Sonny", "CURVE", 0},
      {"Gross,Kevin", "CURVE", 0},
      {"Harder,Mel", "CURVE", 0},
      {"Hentgen,Pat", "CURVE", 0},
      {"Hill,Rich", "CURVE", 0},
      {"Hooton,Burt", "CURVE", 0},
      {"Hoyt,Waite", "CURVE", 0},
      {"Hughes,Phil", "CURVE", 0},
      {"Hurst,Bruce", "CURVE", 0},
      {"Isringhausen,Jason", "CURVE", 0},
      {"Jenks,Bobby", "CURVE", 0},
      {"Kelly,Joe", "CURVE", 0},
      {"Kershaw,Clayton", "CURVE", 0},
      {"Kile,Darryl", "CURVE", 0},
      {"Kimbrel,Craig", "CURVE", 0},
      {"Koosman,Jerry", "CURVE", 0},
      {"Koufax,Sandy", "CURVE", 0},
      {"Krukow,Mike", "CURVE", 0},
      {"Lackey,John", "CURVE", 0},
      {"Langston,Mark", "CURVE", 0},
      {"Lilly,Ted", "CURVE", 0},
      {"Lugo,Seth", "CURVE", 0},
      {"Luque,Dolf", "CURVE", 0},
      {"Maglie,Sal", "CURVE", 0},
      {"Marshall,Sean", "CURVE", 0},
      {"Martinez,Dennis", "CURVE", 0},
      {"Martinez,Tippy", "CURVE", 0},
      {"Mathews,Bobby", "CURVE", 0},
      {"McDonald,Ben", "CURVE", 0},
      {"McHugh,Collin", "CURVE", 0},
      {"McKenzie,Triston", "CURVE", 0},
      {"McNally,Dave", "CURVE", 0},
      {"Meche,Gil", "CURVE", 0},
      {"Montgomery,Jordan", "CURVE", 0},
      {"Morris,Matt", "CURVE", 0},
      {"Mussina,Mike", "CURVE", 0},
      {"Myers,Brett", "CURVE", 0},
      {"Nola,Aaron", "CURVE", 0},
      {"Nova,Ivan", "CURVE", 0},
      {"Olson,Gregg", "CURVE", 0},
      {"Oswalt,Roy", "CURVE", 0},
      {"Overall,Orval", "CURVE", 0},
      {"Pascual,Camilo", "CURVE", 0},
      {"Pennock,Herb", "CURVE", 0},
      {"Pomeranz,Drew", "CURVE", 0},
      {"Pressly,Ryan", "CURVE", 0},
      {"Prior,Mark", "CURVE", 0},
      {"Quintana,Jose", "CURVE", 0},
      {"Reulbach,Ed", "CURVE", 0},
      {"Rodriguez,Wandy", "CURVE", 0},
      {"Ryan,Nolan", "CURVE", 0},
      {"Sain,Johnny", "CURVE", 0},
      {"Sele,Aaron", "CURVE", 0},
      {"Shantz,Bobby", "CURVE", 0},
      {"Skaggs,Tyler", "CURVE", 0},
      {"Snell,Blake", "CURVE", 0},
      {"Soria,Joakim", "CURVE", 0},
      {"Sutton,Don", "CURVE", 0},
      {"Taillon,Jameson", "CURVE", 0},
      {"Tillman,Chris", "CURVE", 0},
      {"Valdez,Framber", "CURVE", 0},
      {"Verlander,Justin", "CURVE", 0},
      {"Wainwright,Adam", "CURVE", 0},
      {"Wells,David", "CURVE", 0},
      {"Willis,Vic", "CURVE", 0},
      {"Wolf,Randy", "CURVE", 0},
      {"Wood,Alex", "CURVE", 0},
      {"Wood,Kerry", "CURVE", 0},
      {"Wright,Kyle", "CURVE", 0},
      {"Zito,Barry", "CURVE", 0},
      {"Andersen,Larry", "SLIDER", 0},
      {"Andujar,Joaquin", "SLIDER", 0},
      {"Appier,Kevin", "SLIDER", 0},
      {"Archer,Chris", "SLIDER", 0},
      {"Bedrosian,Steve", "SLIDER", 0},
      {"Benitez,Armando", "SLIDER", 0},
      {"Blaeholder,George", "SLIDER", 0},
      {"Bonderman,Jeremy", "SLIDER", 0},
      {"Bradish,Kyle", "SLIDER", 0},
      {"Brash,Matt", "SLIDER", 0},
      {"Broxton,Jonathan", "SLIDER", 0},
      {"Bunning,Jim", "SLIDER", 0},
      {"Carlton,Steve", "SLIDER", 0},
      {"Carrasco,Carlos", "SLIDER", 0},
      {"Cease,Dylan", "SLIDER", 0},
      {"Chacin,Jhoulys", "SLIDER", 0},
      {"Chamberlain,Joba", "SLIDER", 0},
      {"Cishek,Steve", "SLIDER", 0},
      {"Clement,Matt", "SLIDER", 0},
      {"Clevinger,Mike", "SLIDER", 0},
      {"Cole,Gerrit", "SLIDER", 0},
      {"Cone,David", "SLIDER", 0},
      {"Corbin,Patrick", "SLIDER", 0},
      {"Cordero,Francisco", "SLIDER", 0},
      {"Darvish,Yu", "SLIDER", 0},
      {"Dempster,Ryan", "SLIDER", 0},
      {"Diaz,Alexis", "SLIDER", 0},
      {"Diaz,Edwin", "SLIDER", 0},
      {"Dibble,Rob", "SLIDER", 0},
      {"Dominguez,Seranthony", "SLIDER", 0},
      {"Dotel,Octavio", "SLIDER", 0},
      {"Eckersley,Dennis", "SLIDER", 0},
      {"Fairbanks,Pete", "SLIDER", 0},
      {"Fingers,Rollie", "SLIDER", 0},
      {"Flaherty,Jack", "SLIDER", 0},
      {"Gallegos,Giovanny", "SLIDER", 0},
      {"Gilbert,Logan", "SLIDER", 0},
      {"Giles,Ken", "SLIDER", 0},
      {"Gossage,Rich", "SLIDER", 0},
      {"Gray,Jon", "SLIDER", 0},
      {"Greene,Hunter", "SLIDER", 0},
      {"Gregerson,Luke", "SLIDER", 0},
      {"Grilli,Jason", "SLIDER", 0},
      {"Gubicza,Mark", "SLIDER", 0},
      {"Guidry,Ron", "SLIDER", 0},
      {"Guzman,Juan", "SLIDER", 0},
      {"Hader,Josh", "SLIDER", 0},
      {"Hand,Brad", "SLIDER", 0},
      {"Hands,Bill", "SLIDER", 0},
      {"Harvey,Matt", "SLIDER", 0},
      {"Hawkins,LaTroy", "SLIDER", 0},
      {"Hendriks,Liam", "SLIDER", 0},
      {"Holland,Greg", "SLIDER", 0},
      {"Horlen,Joe", "SLIDER", 0},
      {"Houck,Tanner", "SLIDER", 0},
      {"Hrabosky,Al", "SLIDER", 0},
      {"Hunter,Catfish", "SLIDER", 0},
      {"Iglesias,Raisel", "SLIDER", 0},
      {"Jackson,Danny", "SLIDER", 0},
      {"Jackson,Edwin", "SLIDER", 0},
      {"Jackson,Luke", "SLIDER", 0},
      {"Jackson,Michael", "SLIDER", 0},
      {"Javier,Cristian", "SLIDER", 0},
      {"Jenkins,Fergie", "SLIDER", 0},
      {"Johnson,Randy", "SLIDER", 0},
      {"Junis,Jakob", "SLIDER", 0},
      {"Kazmir,Scott", "SLIDER", 0},
      {"Kikuchi,Yusei", "SLIDER", 0},
      {"Kim,Byung-Hyun", "SLIDER", 0},
      {"Lamet,Dinelson", "SLIDER", 0},
      {"Lidge,Brad", "SLIDER", 0},
      {"Lieber,Jon", "SLIDER", 0},
      {"Liriano,Francisco", "SLIDER", 0},
      {"Lopez,Javier", "SLIDER", 0},
      {"Lyle,Sparky", "SLIDER", 0},
      {"Maeda,Kenta", "SLIDER", 0},
      {"Marmol,Carlos", "SLIDER", 0},
      {"Matzek,Tyler", "SLIDER", 0},
      {"Mesa,Jose", "SLIDER", 0},
      {"Miller,Andrew", "SLIDER", 0},
      {"Munoz,Andres", "SLIDER", 0},
      {"Musgrove,Joe", "SLIDER", 0},
      {"Myers,Randy", "SLIDER", 0},
      {"Nathan,Joe", "SLIDER", 0},
      {"Nelson,Jeff", "SLIDER", 0},
      {"Nen,Robb", "SLIDER", 0},
      {"Neshek,Pat", "SLIDER", 0},
      {"Norris,Bud", "SLIDER", 0},
      {"O'Day,Darren", "SLIDER", 0},
      {"Orosco,Jesse", "SLIDER", 0},
      {"Pappas,Milt", "SLIDER", 0},
      {"Peavy,Jake", "SLIDER", 0},
      {"Perkins,Glen", "SLIDER", 0},
      {"Phillips,Evan", "SLIDER", 0},
      {"Pierce,Billy", "SLIDER", 0},
      {"Pineda,Michael", "SLIDER", 0},
      {"Qualls,Chad", "SLIDER", 0},
      {"Rainey,Tanner", "SLIDER", 0},
      {"Ray,Robbie", "SLIDER", 0},
      {"Richard,J. R.", "SLIDER", 0},
      {"Righetti,Dave", "SLIDER", 0},
      {"Rijo,Jose", "SLIDER", 0},
      {"Rodon,Carlos", "SLIDER", 0},
      {"Rogers,Taylor", "SLIDER", 0},
      {"Rogers,Tyler", "SLIDER", 0},
      {"Romano,Jordan", "SLIDER", 0},
      {"Romo,Sergio", "SLIDER", 0},
      {"Ross,Tyson", "SLIDER", 0},
      {"Saito,Takashi", "SLIDER", 0},
      {"Sale,Chris", "SLIDER", 0},
      {"Santana,Ervin", "SLIDER", 0},
      {"Santos,Sergio", "SLIDER", 0},
      {"Scherzer,Max", "SLIDER", 0},
      {"Scott,Tanner", "SLIDER", 0},
      {"Severino,Luis", "SLIDER", 0},
      {"Sewald,Paul", "SLIDER", 0},
      {"Siebert,Sonny", "SLIDER", 0},
      {"Sipp,Tony", "SLIDER", 0},
      {"Smith,Carson", "SLIDER", 0},
      {"Smith,Joe", "SLIDER", 0},
      {"Smith,Lee", "SLIDER", 0},
      {"Smith,Will", "SLIDER", 0},
      {"Smoltz,John", "SLIDER", 0},
      {"Stieb,Dave", "SLIDER", 0},
      {"Storen,Drew", "SLIDER", 0},
      {"Street,Huston", "SLIDER", 0},
      {"Strider,Spencer", "SLIDER", 0},
      {"Strop,Pedro", "SLIDER", 0},
      {"Thigpen,Bobby", "SLIDER", 0},
      {"Uhle,George", "SLIDER", 0},
      {"Urbina,Ugueth", "SLIDER", 0},
      {"Walters,Bucky", "SLIDER", 0},
      {"Ward,Duane", "SLIDER", 0},
      {"Williams,Mitch", "SLIDER", 0},
      {"Worrell,Todd", "SLIDER", 0},
      {"deGrom,Jacob", "SLIDER", 0},
  };
  // The array turns into a span that carries its element count, taken from the array's type. A row
  // added to or removed from the table changes the length callers see without any count to keep in
  // step, and no row is copied. The elements are const, so a caller that needs a changed or
  // re-sorted list has to make its own copy.
  return kRows;
}

// Gives the pitchers with a listed speed, again as a span over static rows that the caller
// searches itself. The names are in "LAST,FIRST" form and fully upper-cased, while the special
// pitch table keeps ordinary capitals. A pitcher in both, such as "JOHNSON,RANDY" with 97 here and
// "Johnson,Randy" with "SLIDER" there, is matched across the two only after the case is made the
// same. Many pitchers are in just one of the tables, so a hit in one says nothing about the other.
std::span<const KnownHardThrower> KnownHardThrowers() {
  // The rows run from the highest speed down, 100 to 92, and by name among equal speeds.
  // "DEGROM,JACOB" closes the 97 group instead of opening it, so even inside a group the
  // upper-cased names are not strictly in order and a search by name has to look at each row.
  // First names may hold a space, as in "WOOD,SMOKY JOE", and so may last names, as in "VANDER
  // MEER,JOHNNY": the comma is the one reliable border between the two.
  static constexpr KnownHardThrower kRows[] = {
      {"CHAPMAN,AROLDIS", 100},
      {"DURAN,JHOAN", 98},
      {"GRATEROL,BRUSDAR", 98},
      {"GREENE,HUNTER", 98},
      {"HICKS,JORDAN", 98},
      {"JOYCE,BEN", 98},
      {"RYAN,NOLAN", 98},
      {"ZUMAYA,JOEL", 98},
      {"JOHNSON,RANDY", 97},
      {"STRIDER,SPENCER", 97},
      {"SYNDERGAARD,NOAH", 97},
      {"VERLANDER,JUSTIN", 97},
      {"WAGNER,BILLY", 97},
      {"WOHLERS,MARK", 97},
      {"DEGROM,JACOB", 97},
      {"ALVARADO,JOSE", 96},
      {"BAUTISTA,FELIX", 96},
      {"BENITEZ,ARMANDO", 96},
      {"BROXTON,JONATHAN", 96},
      {"COLE,GERRIT", 96},
      {"DIAZ,EDWIN", 96},
      {"DIBBLE,ROB", 96},
      {"EOVALDI,NATHAN", 96},
      {"FARNSWORTH,KYLE", 96},
      {"GOSSAGE,RICH", 96},
      {"JENKS,BOBBY", 96},
      {"KIMBREL,CRAIG", 96},
      {"RICHARD,J. R.", 96},
      {"STRASBURG,STEPHEN", 96},
      {"WOOD,KERRY", 96},
      {"BARD,DANIEL", 95},
      {"BECKETT,JOSH", 95},
      {"BURNETT,A. J.", 95},
      {"CLEMENS,ROGER", 95},
      {"DUREN,RYNE", 95},
      {"FELIZ,NEFTALI", 95},
      {"FELLER,BOB", 95},
      {"GOODEN,DWIGHT", 95},
      {"GROVE,LEFTY", 95},
      {"HARVEY,MATT", 95},
      {"JOHNSON,WALTER", 95},
      {"KOPECH,MICHAEL", 95},
      {"KOUFAX,SANDY", 95},
      {"MCDOWELL,SAM", 95},
      {"RADATZ,DICK", 95},
      {"ROSENTHAL,TREVOR", 95},
      {"SCORE,HERB", 95},
      {"SEAVER,TOM", 95},
      {"WHEELER,ZACK", 95},
      {"ANDERSON,MATT", 94},
      {"BARNEY,REX", 94},
      {"BETANCES,DELLIN", 94},
      {"CLASE,EMMANUEL", 94},
      {"DRYSDALE,DON", 94},
      {"GAGNE,ERIC", 94},
      {"GILES,KEN", 94},
      {"GLASNOW,TYLER", 94},
      {"KOCH,BILLY", 94},
      {"LIDGE,BRAD", 94},
      {"MALONEY,JIM", 94},
      {"MARMOL,CARLOS", 94},
      {"MILLER,MASON", 94},
      {"MUNGO,VAN", 94},
      {"MUNOZ,ANDRES", 94},
      {"OHTANI,SHOHEI", 94},
      {"PAPELBON,JONATHAN", 94},
      {"PRIOR,MARK", 94},
      {"REYNOLDS,ALLIE", 94},
      {"RUSIE,AMOS", 94},
      {"SALE,CHRIS", 94},
      {"SCHERZER,MAX", 94},
      {"SCHILLING,CURT", 94},
      {"SEVERINO,LUIS", 94},
      {"SMITH,LEE", 94},
      {"SMOLTZ,JOHN", 94},
      {"SOTO,MARIO", 94},
      {"TRUCKS,VIRGIL", 94},
      {"TURLEY,BOB", 94},
      {"VALVERDE,JOSE", 94},
      {"VANCE,DAZZY", 94},
      {"VEALE,BOB", 94},
      {"VENTURA,YORDANO", 94},
      {"WADDELL,RUBE", 94},
      {"WILSON,BRIAN", 94},
      {"WITT,BOBBY", 94},
      {"WOOD,SMOKY JOE", 94},
      {"BLUE,VIDA", 93},
      {"CONE,DAVID", 93},
      {"CORDERO,FRANCISCO", 93},
      {"DOTEL,OCTAVIO", 93},
      {"ISRINGHAUSEN,JASON", 93},
      {"MYERS,RANDY", 93},
      {"NEN,ROBB", 93},
      {"PALMER,JIM", 93},
      {"PERCIVAL,TROY", 93},
      {"TANANA,FRANK", 93},
      {"URBINA,UGUETH", 93},
      {"BLACKWELL,EWELL", 92},
      {"DEAN,DIZZY", 92},
      {"GOMEZ,LEFTY", 92},
      {"HUGHSON,TEX", 92},
      {"MARBERRY,FIRPO", 92},
      {"NEWHOUSER,HAL", 92},
      {"ROWE,SCHOOLBOY", 92},
      {"VANDER MEER,JOHNNY", 92},
  };
  // Because the speeds never rise from one row to the next, a caller that wants only those of at
  // least some value can stop at the first lower one: for 97 it reads past 100, the 98s and the
  // 97s and stops at "ALVARADO,JOSE" with 96. A new row has to go into the group of its speed for
  // that to stay true. A pitcher who is not listed has no row at all, so the absence has to be
  // handled by the caller and is not shown by a 0.
  return kRows;
}

// Gives the names of the players listed as basket catchers. The rows hold nothing but a name, so
// being in the list is the whole of the information, and a caller only has to test for membership.
std::span<const std::string_view> KnownBasketCatchers() {
  // The names are first and last name joined without a space, in ordinary case. That is the
  // nickname table's key before upper-casing: "WillieMays" here is "WILLIEMAYS" there. A lookup
  // with the upper-cased key, or with a space between the names, finds nothing here, since
  // comparing string views takes case and every character into account.
  static constexpr std::string_view kRows[] = {
      "WillieMays",
      "RabbitMaranville",
  };
  // The span refers to the static array, and each element is itself a view of a string literal.
  // Both last as long as the program, so a caller may keep the span or copy single names out of it
  // as views without copying their characters.
  return kRows;
}

}  // namespace halvar::league
