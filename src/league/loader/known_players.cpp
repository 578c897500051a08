// Written by tools/make_known_players.py from tools/known_players and the
// public baseball database: the well-known players' nicknames and uniform
// numbers, in the forms of the program folder's two table files.
#include "league/loader/player_nicknames.h"

namespace halvar::league {

std::string_view KnownPlayerNicknameRows() {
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
ANDRELTONSIMMONS,,Simba)rows";
}

std::string_view KnownPlayerUniformNumberRows() {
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

}  // namespace halvar::league
