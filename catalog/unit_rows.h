/*
 * Holds the node catalog as a compile-time table: each row gives a node's number, two names, its
 * kind and up to twelve slot entries, each placing a section name in one card slot and optionally
 * linking that slot to another node. BuildNodes in unit_catalog.cpp walks the rows in order,
 * turning each section into a command number through SlotValue and copying the links unchanged.
 * RowsAreWellFormed checks numbering, kinds, slot ranges, repeated slots and link values while
 * compiling, so a malformed row stops the build.
 */
#pragma once
// The unit catalog as written by hand: one row per node, card slots named by the section of their command.
// unit_catalog.cpp turns the names into command numbers once; the tests check that every name resolves.

#include "catalog/unit_catalog.h"

namespace keycard::unit_rows {

// A null pointer, not a string: SlotValue tells it apart by address. It is also the default
// section of a SlotEntry, so writing it only spells out the default; RowsAreWellFormed accepts it
// only together with a link, since alone it would change nothing.
inline constexpr const char* kTemplate = nullptr;  // the slot shows what the kind's template card holds
// SlotValue tests the first character rather than the address, so any empty literal forces the
// slot empty; Zeppelin, Sea Transports and Shade use it on slot 3 to drop the CmdAttack that the
// unit template places there.
inline constexpr const char* kEmpty = "";          // the slot stays empty whatever the template holds

// Cross(29) yields 1029, which IsLinkValue maps back to node 29 before the range check; the Keep's
// peasant button carries it, so Peasant stays a tree child of Town Hall alone.
constexpr int Cross(int node) { return kCrossLink + node; }

// One button of a row, written positionally as {slot, section, link}; leaving out the link or the
// section takes the defaults below, so {11, "Anei"} is slot 11 with no link.
struct SlotEntry {
    // A row lists fewer than twelve entries; aggregate initialization gives the remaining array
    // elements these defaults, and their slot of -1 is what both BuildNodes and RowsAreWellFormed
    // skip. Any other negative slot is refused at compile time.
    int slot = -1;  // -1 marks an unused entry
    // Stays kTemplate unless the entry names a command section or kEmpty; an unknown name is
    // turned into an empty slot by SlotValue, not into the template.
    const char* section = kTemplate;
    // Town Hall's {8, "hcas", 14} makes Keep its tree child, and Keep's {8, "hkee", Cross(15)}
    // reaches Castle, which is already Town Hall's child through slot 10. A link is stored even
    // when the section is kTemplate.
    int link = -1;  // -1 none, a node number (tree child), or Cross(node)
};

// One node of the catalog; rows stay in node order because BuildNodes pushes them in sequence and
// UnitCatalog is indexed by node number.
struct NodeRow {
    // Must equal the row's position, which RowsAreWellFormed compares; BuildNodes ignores this
    // field and relies on order alone, so the check catches a row inserted or dropped out of
    // place.
    int number;
    // Copied into UnitNode::englishName; names need not be unique (Barracks is both 18 and 52,
    // Spirit Walker both 69 and 70), and no check compares them.
    const char* englishName;
    // Copied into UnitNode::chineseName; it tells the two Spirit Walker rows apart where
    // englishName does not.
    const char* chineseName;
    // Picks the template card through TemplateCard: Neutral Tavern (1) is KIND_PRODUCTION, so its
    // unlisted slot 7 takes the production template's CmdRally. Values above KIND_SUMMON fail
    // RowsAreWellFormed.
    NodeKind kind;
    // Entries may come in any order, since each names its own slot; a slot may appear at most once
    // per row, which RowsAreWellFormed enforces.
    SlotEntry slots[kCardSlots];
};

// clang-format off
inline constexpr NodeRow kNodeRows[] = {
    // Neutral and shared, nodes 0-12
    {0, "Neutral Shop", "商店", KIND_BUILDING, {{11, "Anei"}}},
    {1, "Neutral Tavern", "酒店", KIND_PRODUCTION, {{4, "Nngs", 2}, {5, "Npbm", 4}, {8, "Nplh", 3}, {9, "Nbst", 5}, {10, "Nbrn", 6}}},
    {2, "Naga Sea Witch", "纳迦海妖", KIND_HERO, {{8, "ANfl"}, {9, "ANfa"}, {10, "ANms"}, {11, "ANto"}}},
    {3, "Pit Lord", "深渊领主", KIND_HERO, {{8, "ANrf"}, {9, "ANht"}, {10, "ANca"}, {11, "ANdo"}}},
    {4, "Pandaren Brewmaster", "熊猫", KIND_HERO, {{5, kTemplate, 154}, {6, kTemplate, 155}, {8, "ANbf"}, {9, "ANdh"}, {10, "ANdb"}, {11, "ANef", 7}}},
    {5, "Beastmaster", "兽王", KIND_HERO, {{8, "ANsg", 8}, {9, "ANsq", 9}, {10, "ANsw", 10}, {11, "ANst"}}},
    {6, "Dark Ranger", "暗黑射手", KIND_HERO, {{8, "ANsi"}, {9, "ANba"}, {10, "ANdr"}, {11, "ANch"}}},
    {7, "Mini Panda -- Storm", "熊猫分身--风", KIND_SUMMON, {{8, "ANwk"}, {9, "ACcy"}, {10, "Adsm"}}},
    {8, "Beastmaster Bear", "兽王召唤的熊", KIND_SUMMON, {{8, "ANbl"}}},
    {9, "Beastmaster Quilbeast", "兽王召唤的豪猪", KIND_SUMMON, {}},
    {10, "Beastmaster Hawk", "兽王召唤的鹰", KIND_SUMMON, {}},
    {11, "Zeppelin", "哥布林飞艇", KIND_UNIT, {{3, kEmpty}, {8, "Aloa"}, {9, "Adro"}}},
    {12, "Sea Transports", "运输船", KIND_UNIT, {{3, kEmpty}, {9, "Sdro"}}},
    // Human, nodes 13-48
    {13, "Town Hall", "城镇", KIND_PRODUCTION, {{0, "hpea", 29}, {3, "Rhpm"}, {8, "hcas", 14}, {9, "Amic", 30}, {10, kTemplate, 15}}},
    {14, "Keep", "城市", KIND_PRODUCTION, {{0, "hpea", Cross(29)}, {3, "Rhpm"}, {8, "hkee", Cross(15)}, {9, "Amic", Cross(30)}}},
    {15, "Castle", "城堡", KIND_PRODUCTION, {{0, "hpea", Cross(29)}, {3, "Rhpm"}, {9, "Amic", Cross(30)}}},
    {16, "Farm", "农场", KIND_BUILDING, {}},
    {17, "Altar of Kings", "王者祭坛", KIND_PRODUCTION, {{4, "Hblm", 43}, {8, "Hamg", 44}, {9, "Hmkg", 45}, {10, "Hpal", 46}}},
    {18, "Barracks", "兵营", KIND_PRODUCTION, {{0, "hfoo", 32}, {1, "hrif", 33}, {2, "hkni", 34}, {8, "Adef"}, {9, "Rhri"}, {10, "Rhan"}}},
    {19, "Lumber Mill", "木工房", KIND_BUILDING, {{0, "Rhlh"}, {1, "Rhac"}}},
    {20, "Blacksmith", "铁匠铺", KIND_BUILDING, {{0, "Rhme"}, {1, "Rhra"}, {4, "Rhar"}, {5, "Rhla"}}},
    {21, "Arcane Vault", "神秘储藏室", KIND_BUILDING, {{11, "Anei"}}},
    {22, "Arcane Sanctum", "神秘圣地", KIND_PRODUCTION, {{0, "hmpr", 35}, {1, "hsor", 36}, {2, "hspt", 37}, {7, "Rhss"}, {8, "Rhpt"}, {9, "Rhst"}, {10, "Rhse"}}},
    {23, "Workshop", "工厂", KIND_PRODUCTION, {{0, "hgyr", 38}, {1, "hmtm", 39}, {2, "hrtt", 40}, {4, "Rhfc"}, {5, "Rhfl"}, {8, "Rhgb"}, {9, "Rhfs"}, {10, "Rhrt"}}},
    {24, "Gryphon Aviary", "狮鹫笼", KIND_PRODUCTION, {{0, "hgry", 41}, {1, "hdhw", 42}, {8, "Rhhb"}, {9, "Rhcd"}}},
    {25, "Scout Tower", "侦察塔", KIND_BUILDING, {{8, "hctw", 26}, {9, "hgtw", 27}, {10, "hatw", 28}}},
    {26, "Cannon Tower", "炮塔", KIND_BUILDING, {}},
    {27, "Guard Tower", "警卫塔", KIND_BUILDING, {}},
    {28, "Arcane Tower", "神秘塔", KIND_BUILDING, {{8, "AHta"}}},
    {29, "Peasant", "农民", KIND_UNIT, {{5, "Arep"}, {7, "Ahar"}, {8, "CmdBuildHuman", Cross(31)}, {9, "Amil", Cross(30)}}},
    {30, "Militia", "民兵", KIND_UNIT, {{9, "Amil", Cross(29)}}},
    {31, "Human Build Panel", "人类建筑面板", KIND_UNIT, {{0, "htow", 13}, {1, "hbar", 18}, {2, "hlum", 19}, {3, "hbla", 20}, {4, "hhou", 16}, {5, "halt", 17}, {6, "hars", 22}, {7, "harm", 23}, {8, "hwtw", 25}, {9, "hgra", 24}, {10, "hvlt", 21}}},
    {32, "Footman", "步兵", KIND_UNIT, {{8, "Adef"}}},
    {33, "Rifleman", "火枪手", KIND_UNIT, {}},
    {34, "Knight", "骑士", KIND_UNIT, {}},
    {35, "Priest", "牧师", KIND_UNIT, {{8, "Ahea"}, {9, "Adis"}, {10, "Ainf"}}},
    {36, "Sorceress", "女巫", KIND_UNIT, {{8, "Aslo"}, {9, "Aivs"}, {10, "Aply"}}},
    {37, "Spell Breaker", "破魔者", KIND_UNIT, {{8, "Asps"}, {9, "Acmg"}}},
    {38, "Flying Machine", "飞机", KIND_UNIT, {}},
    {39, "Mortar Team", "摩托小队", KIND_UNIT, {{7, "CmdAttackGround"}, {8, "Afla"}}},
    {40, "Siege Engine", "攻城坦克", KIND_UNIT, {}},
    {41, "Gryphon Rider", "狮鹫骑士", KIND_UNIT, {}},
    {42, "Dragonhawk", "龙鹰", KIND_UNIT, {{8, "Amls"}, {9, "Aclf"}}},
    {43, "Blood Mage", "血魔巫师", KIND_HERO, {{8, "AHdr"}, {9, "AHfs"}, {10, "AHbn"}, {11, "AHpx", 48}}},
    {44, "Archmage", "大法师", KIND_HERO, {{8, "AHbz"}, {9, "AHwe", 47}, {10, "AHab"}, {11, "AHmt"}}},
    {45, "Mountain King", "山丘之王", KIND_HERO, {{8, "AHtb"}, {9, "AHtc"}, {10, "AHbh"}, {11, "AHav"}}},
    {46, "Paladin", "圣骑士", KIND_HERO, {{8, "AHhb"}, {9, "AHds"}, {10, "AHad"}, {11, "AHre"}}},
    {47, "Water Elemental", "水元素", KIND_SUMMON, {}},
    {48, "Phoenix", "火凤凰", KIND_SUMMON, {}},
    // Orc, nodes 49-81
    {49, "Great Hall", "大厅", KIND_PRODUCTION, {{0, "opeo", 62}, {2, "Ropg"}, {3, "Ropm"}, {8, "ostr", 50}, {9, kTemplate, 51}}},
    {50, "Stronghold", "据点", KIND_PRODUCTION, {{0, "opeo", Cross(62)}, {2, "Ropg"}, {3, "Ropm"}, {8, "ofrt", Cross(51)}}},
    {51, "Fortress", "要塞", KIND_PRODUCTION, {{0, "opeo", Cross(62)}, {2, "Ropg"}, {3, "Ropm"}}},
    {52, "Barracks", "兵营", KIND_PRODUCTION, {{0, "ogru", 63}, {1, "ohun", 64}, {2, "ocat", 66}, {3, kTemplate, 65}, {5, "Rotr"}, {8, "Robs"}, {9, "Robk"}, {10, "Robf"}}},
    {53, "War Mill", "战争磨坊", KIND_BUILDING, {{0, "Rome"}, {1, "Rora"}, {2, "Rosp"}, {4, "Roar"}, {6, "Rorb"}}},
    {54, "Watch Tower", "观察塔", KIND_BUILDING, {}},
    {55, "Orc Burrow", "兽人地洞", KIND_BUILDING, {{0, kTemplate, 56}, {8, "Abtl"}, {9, "Astd"}}},
    {56, "Reinforced Orc Burrow", "加固兽人地洞", KIND_BUILDING, {{8, "Abtl"}, {9, "Astd"}}},
    {57, "Altar of Storms", "暴雷祭坛", KIND_PRODUCTION, {{4, "Oshd", 78}, {8, "Obla", 76}, {9, "Ofar", 77}, {10, "Otch", 79}}},
    {58, "Spirit Lodge", "灵魂小屋", KIND_PRODUCTION, {{0, "oshm", 67}, {1, "odoc", 68}, {2, "ospm", 69}, {3, kTemplate, 70}, {8, "Rost"}, {9, "Rowd"}, {10, "Rowt"}}},
    {59, "Bestiary", "兽栏", KIND_PRODUCTION, {{0, "orai", 71}, {1, "okod", 72}, {2, "owyv", 73}, {3, "otbr", 74}, {7, "Rolf"}, {8, "Roen"}, {9, "Rwdm"}, {10, "Rovs"}}},
    {60, "Tauren Totem", "牛头人图腾", KIND_PRODUCTION, {{0, "otau", 75}, {8, "Rows"}}},
    {61, "Voodoo Lounge", "巫毒小屋", KIND_BUILDING, {{11, "Anei"}}},
    {62, "Peon", "苦工", KIND_UNIT, {{5, "Arep"}, {7, "Ahar"}, {8, "CmdBuildOrc", Cross(81)}}},
    {63, "Grunt", "咕噜", KIND_UNIT, {}},
    {64, "Troll Headhunter", "巨魔猎头人", KIND_UNIT, {{8, "Absk", Cross(65)}}},
    {65, "Troll Berserker", "巨魔狂暴者", KIND_UNIT, {}},
    {66, "Demolisher", "投石车", KIND_UNIT, {{7, "CmdAttackGround"}}},
    {67, "Shaman", "撒满", KIND_UNIT, {{8, "Aprg"}, {9, "Alsh"}, {10, "Ablo"}}},
    {68, "Troll Witch Doctor", "巨魔巫医", KIND_UNIT, {{8, "Aeye"}, {9, "Asta"}, {10, "Ahwd"}}},
    {69, "Spirit Walker", "灵魂行者-肉体", KIND_UNIT, {{8, "Aspl"}, {9, "Adcn"}, {10, "Aast"}, {11, "Aetf", Cross(70)}}},
    {70, "Spirit Walker", "灵魂行者-灵魂", KIND_UNIT, {{8, "Aspl"}, {9, "Adcn"}, {10, "Aast"}, {11, "Acpf", Cross(69)}}},
    {71, "Raider", "狼骑兵", KIND_UNIT, {{8, "Aens"}}},
    {72, "Kodo Beast", "科多兽", KIND_UNIT, {{8, "Adev"}}},
    {73, "Wind Rider", "双足飞龙", KIND_UNIT, {}},
    {74, "Troll Batrider", "巨魔蝙蝠", KIND_UNIT, {{8, "Auco"}}},
    {75, "Tauren", "牛头人", KIND_UNIT, {}},
    {76, "Blademaster", "剑圣", KIND_HERO, {{8, "AOwk"}, {9, "AOmi"}, {10, "AOcr"}, {11, "AOww"}}},
    {77, "Far Seer", "先知", KIND_HERO, {{8, "AOfs"}, {9, "AOcl"}, {10, "AOsf", 80}, {11, "AOeq"}}},
    {78, "Shadow Hunter", "影子猎手", KIND_HERO, {{8, "AOhw"}, {9, "AOsw"}, {10, "AOhx"}, {11, "AOvd"}}},
    {79, "Tauren Chieftain", "牛头人酋长", KIND_HERO, {{8, "AOsh"}, {9, "AOws"}, {10, "AOae"}, {11, "AOre"}}},
    {80, "Spirit Wolf", "灵魂狼", KIND_SUMMON, {{6, "Ashm"}}},
    {81, "Orc Build Panel", "兽族建筑面板", KIND_PRODUCTION, {{0, "ogre", 49}, {1, "obar", 52}, {2, "ofor", 53}, {3, "owtw", 54}, {4, "otrb", 55}, {5, "oalt", 57}, {6, "osld", 58}, {7, "obea", 59}, {8, "otto", 60}, {9, "ovln", 61}}},
    // Night elf, nodes 82-118
    {82, "Night Elf Build Panel", "夜精灵建筑面板", KIND_PRODUCTION, {{0, "etol", 84}, {1, "eaom", 88}, {2, "edob", 89}, {3, "etrp", 90}, {4, "emow", 91}, {5, "eate", 92}, {6, "eaoe", 93}, {7, "eaow", 94}, {8, "edos", 95}, {9, "eden", 96}, {10, kTemplate, 83}}},
    {83, "Tree", "站立树木公有", KIND_UNIT, {{8, "Aeat"}, {11, "Aroo"}}},
    {84, "Tree of Life", "生命之树", KIND_PRODUCTION, {{0, "ewsp", 97}, {3, "Repm"}, {8, "etoa", 85}, {9, "Aent"}, {10, kTemplate, 86}}},
    {85, "Tree of Ages", "时代之树", KIND_PRODUCTION, {{0, "ewsp", Cross(97)}, {2, "Renb"}, {3, "Repm"}, {8, "etoe", Cross(86)}, {9, "Aent"}}},
    {86, "Tree of Eternity", "永恒之树", KIND_PRODUCTION, {{0, "ewsp", Cross(97)}, {2, "Renb"}, {3, "Repm"}, {9, "Aent"}}},
    {87, "Entangled Gold Mine", "缠绕金矿", KIND_BUILDING, {{0, "Aenc"}, {1, "Slo2"}, {2, "Adri"}}},
    {88, "Ancient of War", "战争古树", KIND_PRODUCTION, {{0, "earc", 98}, {1, "esen", 99}, {2, "ebal", 100}, {4, "Reib"}, {5, "Resc"}, {8, "Remk"}, {9, "Remg"}, {10, "Repb"}}},
    {89, "Hunter's Hall", "猎人大厅", KIND_BUILDING, {{0, "Resm"}, {1, "Resw"}, {2, "Reuv"}, {4, "Rema"}, {5, "Rerh"}, {6, "Rews"}}},
    {90, "Ancient Protector", "远古守护者", KIND_BUILDING, {}},
    {91, "Moon Well", "月井", KIND_BUILDING, {{0, "Ambt"}}},
    {92, "Altar of Elders", "长者祭坛", KIND_PRODUCTION, {{4, "Ewar", 114}, {8, "Edem", 111}, {9, "Ekee", 112}, {10, "Emoo", 113}}},
    {93, "Ancient of Lore", "智者古树", KIND_PRODUCTION, {{0, "edry", 101}, {1, "edoc", 102}, {2, "emtg", 104}, {3, kTemplate, 103}, {5, "Reeb"}, {6, "Rehs"}, {8, "Resi"}, {9, "Redc"}, {10, "Rers"}}},
    {94, "Ancient of Wind", "风之古树", KIND_PRODUCTION, {{0, "ehip", 105}, {1, "edot", 106}, {2, "efdr", 108}, {3, kTemplate, 107}, {5, "Reec"}, {8, "Reht"}, {9, "Redt"}}},
    {95, "Chimaera Roost", "双头龙栖木", KIND_PRODUCTION, {{0, "echm", 109}, {8, "Recb"}}},
    {96, "Ancient of Wonders", "神迹古树", KIND_BUILDING, {{11, "Anei"}}},
    {97, "Wisp", "精灵", KIND_UNIT, {{5, "Aren"}, {7, "Awha"}, {8, "CmdBuildNightElf", Cross(82)}, {9, "Adtn"}}},
    {98, "Archer", "弓手", KIND_UNIT, {{6, "Ashm"}, {8, "Aco2", Cross(110)}}},
    {99, "Huntress", "女猎手", KIND_UNIT, {{6, "Ashm"}, {8, "Aesn"}}},
    {100, "Glaive Thrower", "弩车", KIND_UNIT, {{7, "CmdAttackGround"}}},
    {101, "Dryad", "树妖", KIND_UNIT, {{8, "Aadm"}}},
    {102, "Druid of the Claw", "利爪德鲁伊", KIND_UNIT, {{8, "Aroa"}, {9, "Arej"}, {11, "Abrf", Cross(103)}}},
    {103, "Druid of the Claw -- Bear", "利爪德鲁伊--熊形态", KIND_UNIT, {{8, "Ara2"}, {11, "Abrf", Cross(102)}}},
    {104, "Mountain Giant", "山丘巨人", KIND_UNIT, {{8, "Agra"}, {9, "Atau"}}},
    {105, "Hippogryph", "角鹰兽", KIND_UNIT, {{8, "Aco3", Cross(110)}}},
    {106, "Druid of the Talon", "猛禽德鲁伊", KIND_UNIT, {{8, "Afae"}, {9, "Acyc"}, {11, "Arav", Cross(107)}}},
    {107, "Druid of the Talon -- Crow", "猛禽德鲁伊--乌鸦形态", KIND_UNIT, {{8, "Afa2"}, {11, "Arav", Cross(106)}}},
    {108, "Faerie Dragon", "仙女龙", KIND_UNIT, {{8, "Amfl"}, {9, "Apsh"}}},
    {109, "Chimaera", "双头龙", KIND_UNIT, {}},
    {110, "Hippogryph Rider", "鹰骑射手", KIND_UNIT, {{8, "Adec", Cross(105)}}},
    {111, "Demon Hunter", "恶魔猎人", KIND_HERO, {{8, "AEmb"}, {9, "AEim"}, {10, "AEev"}, {11, "AEme"}}},
    {112, "Keeper of the Grove", "守护者", KIND_HERO, {{7, kTemplate, 115}, {8, "AEer"}, {9, "AEfn"}, {10, "AEah"}, {11, "AEtq"}}},
    {113, "Priestess of the Moon", "月之祭司", KIND_HERO, {{6, "Ashm"}, {8, "AEst", 116}, {9, "AHfa"}, {10, "AEar"}, {11, "AEsf"}}},
    {114, "Warden", "守卫", KIND_HERO, {{6, "Ashm"}, {8, "AEbl"}, {9, "AEfk"}, {10, "AEsh"}, {11, "AEsv", 117}}},
    {115, "Treant", "树人", KIND_SUMMON, {}},
    {116, "Owl Scout", "猫头鹰侦查", KIND_SUMMON, {}},
    {117, "Avatar of Vengeance", "复仇者", KIND_SUMMON, {{8, "Avng", 118}}},
    {118, "Spirit of Vengeance", "复仇之魂", KIND_SUMMON, {}},
    // Undead, nodes 119-153
    {119, "Undead Build Panel", "亡灵建筑面板", KIND_PRODUCTION, {{0, "unpl", 120}, {1, "usep", 124}, {2, "ugol", 128}, {3, "ugrv", 129}, {4, "uzig", 130}, {5, "uaod", 131}, {6, "utod", 132}, {7, "uslh", 135}, {8, "usap", 140}, {9, "ubon", 142}, {10, "utom", 144}}},
    {120, "Necropolis", "埋葬地", KIND_PRODUCTION, {{0, "uaco", 123}, {3, "Rupm"}, {8, "unp1", 121}, {9, kTemplate, 122}}},
    {121, "Halls of the Dead", "亡者大厅", KIND_PRODUCTION, {{0, "uaco", Cross(123)}, {3, "Rupm"}, {8, "unp2", Cross(122)}}},
    {122, "Black Citadel", "黑城堡", KIND_PRODUCTION, {{0, "uaco", Cross(123)}, {3, "Rupm"}}},
    {123, "Acolyte", "侍僧", KIND_UNIT, {{5, "Arst"}, {7, "Aaha"}, {8, "CmdBuildUndead", Cross(119)}, {9, "Auns"}, {11, "Alam", Cross(141)}}},
    {124, "Crypt", "地穴", KIND_PRODUCTION, {{0, "ugho", 125}, {1, "ucry", 126}, {2, "ugar", 127}, {4, "Ruac"}, {5, "Rubu"}, {8, "Rugf"}, {9, "Ruwb"}, {10, "Rusf"}}},
    {125, "Ghoul", "食尸鬼", KIND_UNIT, {{7, "Ahrl"}, {8, "Acan"}}},
    {126, "Crypt Fiend", "地穴巨魔", KIND_UNIT, {{8, "Aweb"}, {11, "Abur"}}},
    {127, "Gargoyle", "石像鬼", KIND_UNIT, {{8, "Astn"}}},
    {128, "Haunt Gold Mine", "污染金矿", KIND_BUILDING, {}},
    {129, "Graveyard", "墓穴", KIND_BUILDING, {{0, "Rume"}, {1, "Rura"}, {4, "Ruar"}, {5, "Rucr"}}},
    {130, "Ziggurat", "塔", KIND_BUILDING, {{8, "uzg1"}, {9, "uzg2"}}},
    {131, "Altar of Darkness", "暗黑祭坛", KIND_PRODUCTION, {{4, "Ucrl", 145}, {8, "Udea", 146}, {9, "Udre", 147}, {10, "Ulic", 148}}},
    {132, "Temple of the Damned", "诅咒神庙", KIND_PRODUCTION, {{0, "unec", 133}, {1, "uban", 134}, {6, "Rusm"}, {8, "Rune"}, {9, "Ruba"}, {10, "Rusl"}}},
    {133, "Necromancer", "亡灵巫师", KIND_UNIT, {{7, kTemplate, 153}, {8, "Arai", 152}, {9, "Auhf"}, {10, "Acri"}}},
    {134, "Banshee", "女妖", KIND_UNIT, {{8, "Acrs"}, {9, "Aams"}, {10, "Apos"}}},
    {135, "Slaughterhouse", "瘟疫之房", KIND_PRODUCTION, {{0, "umtw", 136}, {1, "uabo", 137}, {2, "uobs", 138}, {3, kTemplate, 139}, {8, "Ruex"}, {9, "Rupc"}, {10, "Rusp"}}},
    {136, "Meat Wagon", "绞肉车", KIND_UNIT, {{7, "CmdAttackGround"}, {8, "Amel"}, {9, "Amed"}}},
    {137, "Abomination", "憎恶", KIND_UNIT, {{8, "Acn2"}}},
    {138, "Obsidian Statue", "十胜石雕像", KIND_UNIT, {{8, "Arpm"}, {9, "Arpl"}, {11, "ubsp", Cross(139)}}},
    {139, "Destroyer", "破坏者", KIND_UNIT, {{8, "Advm"}, {9, "Afak"}, {10, "Aabs"}}},
    {140, "Sacrificial Pit", "牺牲深渊", KIND_BUILDING, {{0, "Alam", 141}}},
    {141, "Shade", "阴影", KIND_UNIT, {{3, kEmpty}}},
    {142, "Boneyard", "埋骨地", KIND_PRODUCTION, {{0, "ufro", 143}, {8, "Rufb"}}},
    {143, "Frost Wyrm", "冰龙", KIND_UNIT, {}},
    {144, "Tomb of Relics", "崩溃之墓", KIND_BUILDING, {{11, "Anei"}}},
    {145, "Crypt Lord", "地穴领主", KIND_HERO, {{7, kTemplate, 150}, {8, "AUim"}, {9, "AUts"}, {10, "AUcb", 149}, {11, "AUls"}}},
    {146, "Death Knight", "死亡骑士", KIND_HERO, {{8, "AUdc"}, {9, "AUdp"}, {10, "AUau"}, {11, "AUan"}}},
    {147, "Dreadlord", "恐惧魔王", KIND_HERO, {{8, "AUcs"}, {9, "AUsl"}, {10, "AUav"}, {11, "AUin", 151}}},
    {148, "Lich", "巫妖", KIND_HERO, {{8, "AUfn"}, {9, "AUfu"}, {10, "AUdr"}, {11, "AUdd"}}},
    {149, "Carrion Beetles lv2", "2级甲虫", KIND_SUMMON, {{11, "Abu2"}}},
    {150, "Carrion Beetles lv3", "3级甲虫", KIND_SUMMON, {{11, "Abu3"}}},
    {151, "Inferno", "地狱火", KIND_SUMMON, {}},
    {152, "Skeleton", "骷髅", KIND_SUMMON, {}},
    {153, "Skeletal Mage", "骷髅法师", KIND_SUMMON, {}},
    // Neutral and shared, nodes 154-156
    {154, "Mini Panda -- Earth", "熊猫分身--地", KIND_SUMMON, {{8, "ANta"}}},
    {155, "Mini Panda -- Fire", "熊猫分身--火", KIND_SUMMON, {}},
    {156, "Neutral", "中立建筑", KIND_BUILDING, {{0, kTemplate, 0}, {1, kTemplate, 1}, {2, kTemplate, 11}, {3, kTemplate, 12}}},
};
// clang-format on

constexpr bool IsLinkValue(int link) {
    // Undoes Cross: 1029 becomes 29, while a plain link such as 14 and the empty -1 pass through
    // unchanged.
    const int node = link >= kCrossLink ? link - kCrossLink : link;
    // -1 is the only negative accepted; 157 through 999 fail, and so do 1157 and above, since 1157
    // - 1000 = 157 is no node number.
    return link == -1 || (node >= 0 && node < kNodeCount);
}

// Rows stand at their own number, slots are in range and not repeated, a slot without a command carries a link.
constexpr bool RowsAreWellFormed() {
    // Counts the rows as they are visited, so each row is compared with its own position.
    int number = 0;
    for (const NodeRow& row : kNodeRows) {
        // The post-increment compares row 0 with 0 and row 1 with 1 before moving on; a kind
        // outside the enum would otherwise send the node to the building template through
        // TemplateCard's default.
        if (row.number != number++ || row.kind > KIND_SUMMON) return false;
        // Reset for each row, so a slot number may recur across rows but not within one.
        bool used[kCardSlots] = {};
        for (const SlotEntry& entry : row.slots) {
            // Skips the default entries that pad each row.
            if (entry.slot == -1) continue;
            // A negative slot other than -1, or a slot of 12 or more, would index past cardSlots
            // in BuildNodes; a repeated slot would let the later entry overwrite the earlier one
            // without notice.
            if (entry.slot < 0 || entry.slot >= kCardSlots || used[entry.slot]) return false;
            used[entry.slot] = true;
            // An entry with kTemplate and no link would change nothing, since the slot already
            // defaults to the template, so it is refused; Brewmaster's {5, kTemplate, 154} passes
            // because it links Mini Panda -- Earth.
            if (!IsLinkValue(entry.link) || (entry.section == kTemplate && entry.link == -1)) return false;
        }
    }
    // With every row matched to its position, this demands exactly kNodeCount rows, the count
    // BuildNodes reserves and IsNodeNumber accepts.
    return number == kNodeCount;
}
// Evaluated by the compiler, so a malformed row stops the build instead of yielding a wrong
// catalog at run time.
static_assert(RowsAreWellFormed());

}  // namespace keycard::unit_rows
