/*
 * Holds the list of pictures and sounds to be generated, as plain tables that give each one's
 * path, size, colours and other parameters; nothing is drawn or written here. PictureTable turns
 * the constant tables, together with a few numbered series, into one flat list of PictureSpec, and
 * SoundTable does the same for sounds. The emoticon names come from a single array which feeds the
 * pictures as well as EmoticonNames, whose result can be passed to EmoticonPage to build the HTML
 * chooser. The functions keep no state, so they can be called in any order.
 */
#include "DataTable.h"

#include <QStringList>

namespace
{
// One picture per row, in the order in which PictureTable passes the fields on. The texts are
// plain pointers to literals, so the tables need no construction at program start; QString objects
// are made only when PictureTable runs.
struct Row
{
    // Folder and file name, used exactly as written. Unlike in ButtonFamily no marker is replaced
    // here, and the extension varies between png, jpg and gif.
    const char *path;
    int width;
    int height;
    // Decides how the remaining fields are to be read, so rows of different kinds cannot be
    // compared field by field: the Chip rows, for instance, leave both colours at 0 and carry a
    // value in state.
    Kind kind;
    // Written as 0xAARRGGBB. The leading ff means opaque; table/pot_background.png starts with c0
    // (192 of 255) and is partly transparent. A colour entered without its alpha byte would be
    // fully transparent.
    QRgb colour;
    // Second colour of the picture. It is 0 in rows that have no use for one, such as the arrows.
    QRgb accent;
    // A literal in UTF-8, so this source has to be saved in that encoding. It is not always a
    // caption: arrow rows hold "up", "down" or "right" and speaker rows "on" or "off", which must
    // not be translated. Pictures without text use an empty literal, not a null pointer.
    const char *text;
    // A number whose meaning depends on the kind: 0 to 2 for buttons, 1000 or 5000 for the chip
    // pictures, 2 and 4 for the two fold pictures.
    int state;
};

// Buttons drawn in three states. The path has %1 for the state's suffix.
struct ButtonFamily
{
    // The suffix is put in without a separator of its own: "lobby/minimize%1.png" with
    // "_button_normal" gives lobby/minimize_button_normal.png, and with "d_hover"
    // lobby/minimized_hover.png. A digit must not directly follow %1, because QString::arg would
    // read it as part of the marker's number.
    const char *path;
    int width;
    int height;
    Kind kind;
    // The fills of states 0, 1 and 2. They correspond by position to the entries of suffixes.
    QRgb normal;
    QRgb hover;
    // Ignored when the third suffix is null, whatever colour is entered; some of the two-state
    // families put 0 here, others a colour.
    QRgb pressed;
    // The same caption for each state, so only the fill and the state number distinguish the
    // pictures of a family.
    const char *text;
    // In the order normal, hover, pressed. A null pointer means that there is no picture for that
    // state, while an empty string is a real suffix: for "lobby/enter_game%1.png" it gives
    // lobby/enter_game.png.
    const char *suffixes[3];
};

const QRgb kGold = 0xffd4a017;
// Used for the standard room and again in its preview, so that the two agree.
// table/karvemo_line.gif has the same value written out and does not follow a change made here.
const QRgb kNavy = 0xff14202b;
// Fills highlighted pictures in kRows, such as the scroll arrows under the mouse, and in kButtons
// the pressed state of the lobby tabs. A change therefore touches both tables.
const QRgb kSteel = 0xff2f6aa0;
const QRgb kDark = 0xff22282f;
const QRgb kLight = 0xffd9dde2;
// Shared by the error icon and the close buttons under the mouse. The chip of value 5 has the same
// colour as a literal of its own.
const QRgb kRed = 0xffc0392b;

// Pictures that follow no series, one row each. Some rows belong together and have to be changed
// together: a skin's preview repeats the first colour of its felt and of its room, so the blue
// preview holds 0xff1f4f8a from game_table_blue and 0xff12304f from table_background_blue. The
// green skin has no room picture in this table; its preview shows the colour of the wood room. The
// left and right player plates are likewise entered in equal pairs.
const Row kRows[] = {
    // Shared pictures.
    {"common/karvemo.png", 32, 32, Kind::Logo, 0xff1f7a3a, kGold, "K", 0},
    {"common/common_background.png", 344, 179, Kind::Backdrop, 0xff3a3f46, 0xff1e2227, "", 0},
    {"common/text_area.png", 332, 89, Kind::Panel, 0xffe8e4d8, 0xff8a8f96, "", 0},
    {"common/info.png", 73, 67, Kind::Icon, 0xff2f80c8, 0xffffffff, "i", 0},
    {"common/warning.png", 73, 67, Kind::Icon, 0xffe0a020, 0xff202020, "!", 0},
    {"common/error.png", 73, 67, Kind::Icon, kRed, 0xffffffff, "x", 0},
    {"common/spinner-24x24.gif", 24, 24, Kind::Spinner, 0xffd0d0d0, 0xff606060, "", 0},
    {"common/systemMessages_title.png", 710, 29, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},

    // Lobby and login.
    {"lobby/LOGO.png", 88, 51, Kind::Logo, 0xff1f7a3a, kGold, "karvemo", 0},
    {"lobby/header.png", 677, 79, Kind::Backdrop, 0xff1b2836, 0xff0c1218, "suits", 0},
    {"lobby/lobby_background.png", 1016, 650, Kind::Backdrop, 0xff1e2c3a, 0xff0b1117, "", 0},
    {"lobby/top_white_gradient.png", 1024, 21, Kind::Strip, 0xff5a6470, 0xff101418, "", 0},
    {"lobby/user_icon.jpg", 80, 80, Kind::Avatar, 0xff3d6b9a, 0xfff0c8a0, "", 0},
    {"lobby/user_icon_background.png", 84, 84, Kind::Panel, 0xff10161c, kGold, "", 0},
    {"lobby/header_separator.png", 2, 21, Kind::Line, 0xff5a4a4a, 0xff000000, "", 0},
    {"lobby/letter.png", 239, 65, Kind::Mail, 0xfff5f0e0, kRed, "新邮件", 0},
    {"lobby/playerinfo_background.png", 492, 83, Kind::Panel, 0xffe6e9ed, 0xffb8c0c8, "", 0},
    {"lobby/playerinfo_arror.png", 15, 18, Kind::Arrow, 0xff41475f, 0, "right", 0},
    {"lobby/playerinfo_level_head.png", 6, 13, Kind::Bar, 0xfff0b020, 0xffa06010, "", 0},
    {"lobby/playerinfo_level_background.png", 154, 13, Kind::Bar, 0xffc8ccd2, 0xff9aa0a8, "", 0},
    {"lobby/playerinfo_level_light.png", 154, 13, Kind::Bar, 0xfff0b020, 0xffa06010, "", 0},
    {"lobby/user_level_light_slive.png", 21, 20, Kind::Star, 0xffc8d0d8, 0xff7a8590, "", 0},
    {"lobby/user_level_light.png", 21, 20, Kind::Star, 0xfff5c518, 0xffa07010, "", 0},
    {"lobby/user_level_dark.png", 21, 20, Kind::Star, 0xff5a5f66, 0xff34383d, "", 0},
    {"lobby/playerlist_background.png", 275, 487, Kind::Backdrop, 0xff2a3644, 0xff151c24, "", 0},
    {"lobby/main_background.png", 708, 487, Kind::Backdrop, 0xff2a3644, 0xff151c24, "", 0},
    {"lobby/main_button_background_01.png", 708, 141, Kind::Panel, 0xffe9ecef, 0xffc0c6cc, "", 0},
    {"lobby/main_button_background_02.png", 708, 141, Kind::Panel, 0xffe9ecef, 0xffc0c6cc, "", 0},
    {"lobby/main_button_background_03.png", 708, 141, Kind::Panel, 0xffe9ecef, 0xffc0c6cc, "", 0},
    {"lobby/main_button_01.png", 157, 33, Kind::Button, kLight, 0xff9aa4ae, "", 0},
    {"lobby/main_button_01_hover.png", 157, 33, Kind::Button, kSteel, 0xff1d4670, "", 2},
    {"lobby/main_button_02.png", 251, 33, Kind::Button, kLight, 0xff9aa4ae, "", 0},
    {"lobby/main_button_02_hover.png", 251, 33, Kind::Button, kSteel, 0xff1d4670, "", 2},
    {"lobby/block.png", 60, 25, Kind::Panel, 0xff3a2a2a, 0xff5a4040, "", 0},
    {"lobby/login_background.png", 501, 326, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},
    {"lobby/login_title.png", 508, 29, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},
    {"lobby/login_advertise.png", 480, 125, Kind::Felt, 0xff1f7a3a, 0xff5a3a1e, "欢迎来到 karvemo", 0},
    {"lobby/login_splitter.png", 373, 1, Kind::Line, 0xff50575f, 0xff000000, "", 0},
    {"register/background.png", 508, 648, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},

    // Table.
    {"table/dealerPuck.png", 19, 19, Kind::Puck, 0xfff8f8f0, 0xff202020, "D", 0},
    {"table/player_sit_free_img.jpg", 46, 46, Kind::SeatFree, 0xff2a3644, kGold, "", 0},
    {"table/player_sit_free_left.png", 39, 39, Kind::SeatFree, 0xff2a3644, kGold, "", 0},
    {"table/player_sit_free_right.png", 39, 39, Kind::SeatFree, 0xff2a3644, kGold, "", 0},
    {"table/player_star_silver.png", 16, 16, Kind::Star, 0xffc8d0d8, 0xff7a8590, "", 0},
    {"table/player_star_gold.png", 16, 16, Kind::Star, 0xfff5c518, 0xffa07010, "", 0},
    {"table/texas_fold.png", 66, 70, Kind::Fold, 0xff7a1f2a, 0xffffffff, "", 2},
    {"table/omaha_fold.png", 66, 70, Kind::Fold, 0xff7a1f2a, 0xffffffff, "", 4},
    {"table/certification.png", 18, 18, Kind::Badge, 0xff2f80c8, 0xffffffff, "V", 0},
    {"table/top_white_gradient.png", 1024, 21, Kind::Strip, 0xff5a6470, 0xff101418, "", 0},
    {"table/logo.png", 164, 94, Kind::Logo, 0xff1f7a3a, kGold, "karvemo", 0},
    {"table/avatar_groupbox_background.png", 378, 161, Kind::Panel, 0xfff0f0f0, 0xff9aa0a8, "", 0},
    {"table/action_trusteeship_background.png", 126, 20, Kind::Panel, 0xff262c33, 0xff3c444d, "", 0},
    {"table/pot_background.png", 131, 40, Kind::Panel, 0xc0101820, 0xff3c5a78, "", 0},
    {"table/bet_slider_background_20110413.png", 258, 32, Kind::Panel, 0xff1c2228, 0xff3c444d, "", 0},
    {"table/bet_slider_ruler_20110413.png", 170, 8, Kind::Groove, 0xff4a525c, 0xff101418, "", 0},
    {"table/bet_slider_thumb_20110413.png", 13, 20, Kind::Thumb, 0xffe0e4e8, 0xff6a727c, "", 0},
    {"table/chat_background.png", 401, 161, Kind::Panel, 0xff1c2228, 0xff3c444d, "", 0},
    {"table/sysconf-background.png", 230, 216, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},
    {"table/setting_title.png", 6, 16, Kind::Marker, kGold, 0, "", 0},
    {"table/karvemo_line.gif", 201, 9, Kind::Line, kGold, 0xff14202b, "", 1},
    {"table/changeskin_background.png", 501, 371, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},
    {"table/changeskin_head.png", 501, 29, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},
    {"table/changeskin_listitembg.png", 129, 28, Kind::Button, 0xffd0d4d8, 0xffa0a8b0, "", 0},
    {"table/changeskin_listitembg_active.png", 129, 28, Kind::Button, kSteel, 0xff1d4670, "", 2},
    {"table/changeskin_scroll.png", 9, 9, Kind::Grip, 0xff8a929a, 0xffd0d4d8, "", 0},
    {"table/changeskin_scroll_hover.png", 9, 9, Kind::Grip, kSteel, 0xffd0e0f0, "", 0},
    {"table/changeskin_scroll_up.png", 9, 7, Kind::Arrow, 0xff6a727c, 0, "up", 0},
    {"table/changeskin_scroll_up_hover.png", 9, 7, Kind::Arrow, kSteel, 0, "up", 0},
    {"table/changeskin_scroll_down.png", 9, 7, Kind::Arrow, 0xff6a727c, 0, "down", 0},
    {"table/changeskin_scroll_down_hover.png", 9, 7, Kind::Arrow, kSteel, 0, "down", 0},
    {"table/unmute_normal.png", 24, 19, Kind::Speaker, 0xffb0b8c0, 0xff1c2228, "on", 0},
    {"table/unmute_hover.png", 24, 19, Kind::Speaker, 0xffffffff, 0xff2f3843, "on", 0},
    {"table/mute_normal.png", 24, 19, Kind::Speaker, 0xffb0b8c0, 0xff1c2228, "off", 0},
    {"table/mute_hover.png", 24, 19, Kind::Speaker, 0xffffffff, 0xff2f3843, "off", 0},

    // Skins: felt and room of each look, and the chooser's previews.
    {"table/game_table_20110411.png", 580, 311, Kind::Felt, 0xff1f7a3a, 0xff3a2614, "", 0},
    {"table/game_table_wood.png", 580, 311, Kind::Felt, 0xff2a6a34, 0xff7a4a20, "", 0},
    {"table/game_table_blue.png", 580, 311, Kind::Felt, 0xff1f4f8a, 0xff20242a, "", 0},
    {"table/game_table_green.png", 580, 311, Kind::Felt, 0xff2f9f4f, 0xff2a2a2a, "", 0},
    {"table/game_table_red.png", 580, 311, Kind::Felt, 0xff8a1f2a, 0xff20242a, "", 0},
    {"table/table_background_20110411.png", 796, 704, Kind::Room, kNavy, 0xff05080b, "", 0},
    {"table/table_background_wood.png", 796, 704, Kind::Room, 0xff5a3a1e, 0xff1e1208, "", 0},
    {"table/table_background_blue.png", 796, 704, Kind::Room, 0xff12304f, 0xff040a12, "", 0},
    {"table/table_background_red.png", 796, 704, Kind::Room, 0xff3a1016, 0xff0e0305, "", 0},
    {"table/table_preview_normal.jpg", 230, 156, Kind::Preview, 0xff1f7a3a, kNavy, "", 0},
    {"table/table_preview_wood.jpg", 230, 156, Kind::Preview, 0xff2a6a34, 0xff5a3a1e, "", 0},
    {"table/table_preview_blue.jpg", 230, 156, Kind::Preview, 0xff1f4f8a, 0xff12304f, "", 0},
    {"table/table_preview_green.jpg", 230, 156, Kind::Preview, 0xff2f9f4f, 0xff5a3a1e, "", 0},
    {"table/table_preview_red.jpg", 230, 156, Kind::Preview, 0xff8a1f2a, 0xff3a1016, "", 0},
    {"table/player_info_left_normal.png", 150, 60, Kind::Plate, 0xe0181e24, 0xff4a5866, "", 0},
    {"table/player_info_right_normal.png", 150, 60, Kind::Plate, 0xe0181e24, 0xff4a5866, "", 0},
    {"table/player_info_left_highlight.png", 150, 60, Kind::Plate, 0xe0181e24, 0xffffd800, "", 1},
    {"table/player_info_right_highlight.png", 150, 60, Kind::Plate, 0xe0181e24, 0xffffd800, "", 1},
    {"table/player_info_left_normal_wood.png", 150, 60, Kind::Plate, 0xf0d8b888, 0xff7a4a20, "", 0},
    {"table/player_info_right_normal_wood.png", 150, 60, Kind::Plate, 0xf0d8b888, 0xff7a4a20, "", 0},
    {"table/player_info_left_highlight_wood.png", 150, 60, Kind::Plate, 0xf0e8cca0, 0xffffd800, "", 1},
    {"table/player_info_right_highlight_wood.png", 150, 60, Kind::Plate, 0xf0e8cca0, 0xffffd800, "", 1},
    {"table/player_info_left_normal_red.png", 150, 60, Kind::Plate, 0xe0281418, 0xff8a3a44, "", 0},
    {"table/player_info_right_normal_red.png", 150, 60, Kind::Plate, 0xe0281418, 0xff8a3a44, "", 0},
    {"table/player_info_left_highlight_red.png", 150, 60, Kind::Plate, 0xe0281418, 0xffffd800, "", 1},
    {"table/player_info_right_highlight_red.png", 150, 60, Kind::Plate, 0xe0281418, 0xffffd800, "", 1},

    // Cards.
    {"cards/flipside_small.png", 20, 27, Kind::CardBack, 0xff7a1f2a, 0xffffffff, "", 0},

    // Buy-in dialog.
    {"money/money-background.png", 393, 332, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},
    {"money/money-logo.png", 68, 68, Kind::Chip, 0, 0, "", 1000},
    {"money/money-text-background.png", 376, 124, Kind::Panel, 0xff1c2228, 0xff3c444d, "", 0},

    // Tournament lobby and its dialogs.
    {"contestlobby/logo.png", 106, 71, Kind::Logo, 0xff1f4f8a, kGold, "karvemo", 0},
    {"contestlobby/background.png", 835, 526, Kind::Backdrop, 0xff1e2c3a, 0xff0b1117, "", 0},
    {"contestlobby/scrollnotice.png", 531, 31, Kind::Panel, 0xffe6e9ed, 0xffb8c0c8, "", 0},
    {"contestlobby/noticeboard.png", 425, 83, Kind::Panel, 0xff1a2430, 0xff3c5a78, "", 0},
    {"contestlobby/header.png", 610, 26, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},
    {"contestlobby/contest_title.png", 835, 10, Kind::Strip, 0xff5a6470, 0xff101418, "", 0},
    {"contestlobby/button.png", 104, 30, Kind::Button, 0xff3a4048, 0xff1c2026, "", 0},
    {"contestlobby/join_background.png", 342, 349, Kind::Backdrop, 0xff2a3038, 0xff12161a, "", 0},
    {"contestlobby/join_main_background.png", 320, 255, Kind::Panel, 0xff1c2228, 0xff3c444d, "", 0},
    {"contestlobby/contest_info_btn.png", 149, 35, Kind::Button, 0xff3a4048, 0xff1c2026, "比赛详情", 0},
    {"contestlobby/contest_info_btn_hover.png", 149, 35, Kind::Button, 0xff4a5866, 0xff2a323c, "比赛详情", 1},
    {"contestlobby/close_normal.png", 127, 25, Kind::Button, 0xff8e2a20, 0xff5a1a14, "", 0},
    {"contestlobby/close_hover.png", 127, 25, Kind::Button, kRed, 0xff8e2a20, "", 1},

    // Player pages.
    {"account/title_background.png", 657, 25, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},
    {"account/account_line.png", 121, 1, Kind::Line, 0xff3c444d, 0xff000000, "", 0},
    {"account/account_03.png", 99, 25, Kind::Button, kSteel, 0xff1d4670, "", 1},
    {"account/rank-01.png", 109, 34, Kind::Strip, 0xff2a323c, kGold, "牌手榜", 0},
    {"account/accountinfo-01.png", 109, 34, Kind::Strip, 0xff2a323c, kGold, "个人信息", 0},
    {"account/account-01.png", 109, 34, Kind::Strip, 0xff2a323c, kGold, "我的账户", 0},
    {"account/club-01.png", 109, 34, Kind::Strip, 0xff2a323c, kGold, "俱乐部", 0},
    {"account/mail-01.png", 109, 34, Kind::Strip, 0xff2a323c, kGold, "收件箱", 0},
    {"account/player-ico.png", 69, 65, Kind::Avatar, 0xff3d6b9a, 0xfff0c8a0, "", 1},
    {"account/accountinfo-ico.png", 59, 48, Kind::Avatar, 0xff2f7a4a, 0xfff0c8a0, "", 2},
    {"account/account-ico.png", 67, 62, Kind::Chip, 0, 0, "", 5000},
    {"account/club-ico.png", 50, 59, Kind::Badge, 0xff8a6a20, 0xffffffff, "C", 0},
    {"account/mail-ico.png", 65, 60, Kind::Mail, 0xfff5f0e0, kRed, "", 0},
    {"account/imageclipper_title.png", 501, 29, Kind::Strip, 0xff3a4048, 0xff1c2026, "", 0},
    {"account/imageclipper_texttitle.png", 93, 16, Kind::Strip, 0x00000000, 0xffffffff, "更换头像", 0},
    {"account/imageclipper_imgbackground.png", 339, 235, Kind::Panel, 0xff2a2f35, 0xff50575f, "", 0},
    {"account/imageclipper_info.png", 23, 21, Kind::Icon, 0xff2f80c8, 0xffffffff, "i", 0},
    {"account/imageclipper.png", 193, 230, Kind::Avatar, 0xff3a4048, 0xffb0b8c0, "", 3},
};

// Each entry yields two or three pictures, one per suffix that is not null. For
// "lobby/close_%1.png" these are close_normal, close_hover and close_click, with the fills
// 0xff3a3f46, kRed and 0xff8e2a20. No accent can be given here; PictureTable sets it to 0. A
// button that needs one in a single state goes into kRows instead, as the contest buttons do.
const ButtonFamily kButtons[] = {
    // Window buttons.
    {"lobby/close_%1.png", 44, 17, Kind::Button, 0xff3a3f46, kRed, 0xff8e2a20, "x", {"normal", "hover", "click"}},
    {"lobby/minimize%1.png", 29, 17, Kind::Button, 0xff3a3f46, 0xff4d5a68, 0xff2c333b, "-",
     {"_button_normal", "d_hover", "d_click"}},
    {"lobby/login_button_%1.png", 129, 133, Kind::Button, 0xff2e7d32, 0xff3a9a40, 0xff1f5a22, "登 录",
     {"normal", "hover", "click"}},
    // Lobby tabs, filters and bottom buttons.
    {"lobby/main_btn_%1.png", 184, 40, Kind::Tab, kLight, 0xffeef1f4, kSteel, "", {"normal", "hover", "click"}},
    {"lobby/main_btn_poker_01_%1.png", 342, 21, Kind::Button, 0xffdfe3e8, 0xfff2f4f6, kSteel, "",
     {"normal", "hover", "click"}},
    {"lobby/main_btn_poker_02_%1.png", 132, 21, Kind::Button, 0xffdfe3e8, 0xfff2f4f6, kSteel, "",
     {"normal", "hover", "click"}},
    {"lobby/main_btn_poker_03_%1.png", 224, 21, Kind::Button, 0xffdfe3e8, 0xfff2f4f6, kSteel, "",
     {"normal", "hover", "click"}},
    {"lobby/main_btn_championship_01_%1.png", 167, 21, Kind::Button, 0xffdfe3e8, 0xfff2f4f6, kSteel, "",
     {"normal", "hover", "click"}},
    {"lobby/bottom_btn_%1.png", 126, 56, Kind::Button, 0xff1c232b, 0xff2a3542, 0xff11161b, "",
     {"normal", "hover", "click"}},
    // Every form writes its dark grey captions on this one: it is dark enough
    // for them to read.
    {"lobby/bottom_button_%1.png", 111, 29, Kind::Button, 0xff1c232b, 0xff27313b, 0xff11161b, "",
     {"normal", "hover", nullptr}},
    {"lobby/enter_game%1.png", 155, 33, Kind::Button, 0xff2e8b3e, 0xff3cab50, 0xff1f5a22, "进入牌桌",
     {"", "_hover", nullptr}},
    // Table buttons.
    {"table/bet_big_btn_%1_20110413.png", 125, 65, Kind::Button, kDark, 0xff2f3843, 0xff3d6b9a, "",
     {"normal", "hover", "click"}},
    {"table/iamback_btn_%1.png", 125, 65, Kind::Button, kDark, 0xff2f3843, 0xff3d6b9a, "", {"normal", "hover", "click"}},
    {"table/chat_button_%1.png", 97, 26, Kind::Tab, 0xff3a4048, 0xff4a525c, 0xff5b7fa6, "", {"normal", "hover", "click"}},
    {"table/chat_button_s_%1.png", 80, 20, Kind::Button, 0xff3a4048, 0xff4a525c, 0, "", {"normal", "hover", nullptr}},
    // The send button has no caption of its own: its picture carries it.
    {"table/chat_send_btn_%1.png", 57, 23, Kind::Button, 0xffd0d0d0, 0xffe6e6e6, 0xffb0b0b0, "发送",
     {"normal", "hover", "click"}},
    {"table/avatar_button%1.png", 21, 21, Kind::Emoticon, 0xffd0d0d0, 0xffe6e6e6, 0xffb0b0b0, "button",
     {"", "_hover", "_click"}},
    {"table/setting_btn_%1.png", 201, 33, Kind::Button, 0xffc8ccd0, 0xff3d6b9a, 0, "", {"normal", "hover", nullptr}},
    // Player pages: menu buttons with their captions.
    {"account/rank-02-poker-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "德州扑克",
     {"normal", "hover", "click"}},
    {"account/rank-02-omaha-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "奥马哈",
     {"normal", "hover", "click"}},
    {"account/rank-02-handsup-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "单挑",
     {"normal", "hover", "click"}},
    {"account/accountinfo-02-info-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "基本资料",
     {"normal", "hover", "click"}},
    {"account/accountinfo-02-tongji-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "统计",
     {"normal", "hover", "click"}},
    {"account/accountinfo-02-bisai-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "比赛",
     {"normal", "hover", "click"}},
    {"account/accountinfo-02-chengjiu-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "成就",
     {"normal", "hover", "click"}},
    {"account/accountinfo-02-friend-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "好友",
     {"normal", "hover", "click"}},
    {"account/account-02-info-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "账户信息",
     {"normal", "hover", "click"}},
    {"account/account-02-chongzhi-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "充值",
     {"normal", "hover", "click"}},
    {"account/account-02-buy-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "购买筹码",
     {"normal", "hover", "click"}},
    {"account/club-02-club-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "俱乐部",
     {"normal", "hover", "click"}},
    {"account/mail-02-inbox-%1.png", 92, 26, Kind::Button, 0xff2b323a, 0xff3b4652, 0xff5b7fa6, "收件箱",
     {"normal", "hover", "click"}},
};

// The chip values of the chip-stack label, and the colour of each chip.
const struct
{
    // Appears twice in the result: in the file name, as in chip/chip25.png, and as the picture's
    // state. The largest value, 500000000, still fits an int.
    int value;
    // Passed on as the main colour. The two chip pictures in kRows have no entry here and leave
    // their colours at 0, giving only a value.
    QRgb colour;
} kChips[] = {
    {1, 0xffe8e8e8}, {5, 0xffc0392b}, {25, 0xff27ae60}, {100, 0xff2c2c2c}, {500, 0xff8e44ad},
    {1000, 0xfff39c12}, {5000, 0xff2980b9}, {25000, 0xff16a085}, {100000, 0xffd35400},
    {500000, 0xff7f8c8d}, {1000000, 0xffc2185b}, {5000000, 0xff303f9f}, {25000000, 0xff00838f},
    {100000000, 0xff5d4037}, {500000000, 0xffb8860b},
};

// The one place where an emoticon is added or removed; pictures and EmoticonNames follow. A name
// becomes part of a file name, an HTML attribute and a script string without escaping, so it has
// to stay free of quotes, dots and markup characters.
const char *const kEmoticons[] = {"smile", "grin", "wink", "laugh", "cool", "surprise", "sad", "cry",
                                  "angry", "love", "tongue", "sleep", "shy", "think", "money", "bye"};
}

// Builds the list anew on each call: single rows first, then button states, cards, chips, digits
// and emoticons. The order within each source table is kept. No step looks for a path that occurs
// twice, so a new entry has to choose a free one.
QList<PictureSpec> PictureTable()
{
    QList<PictureSpec> table;
    // The values are matched to PictureSpec by position. Width and height, and likewise colour and
    // accent, have the same type, so exchanging them would compile and only show in the pictures.
    for (const Row &row : kRows)
        table.append({QString::fromUtf8(row.path), row.width, row.height, row.kind, row.colour, row.accent,
                      QString::fromUtf8(row.text), row.state});

    for (const ButtonFamily &family : kButtons) {
        // Puts the three separate colours under the same index as suffixes, so that the loop below
        // can take both by state.
        const QRgb fills[3] = {family.normal, family.hover, family.pressed};
        for (int state = 0; state < 3; ++state) {
            // Without this test a null suffix would count as empty text and add a picture with a
            // wrong name, such as lobby/bottom_button_.png. Skipping does not renumber: the
            // pictures that remain keep their own state.
            if (!family.suffixes[state])
                continue;
            // The state index is stored with the picture too, so the drawing can differ by more
            // than the fill. For the third suffix of "lobby/main_btn_%1.png" the entry is
            // lobby/main_btn_click.png with kSteel and state 2.
            table.append({QString::fromUtf8(family.path).arg(QLatin1String(family.suffixes[state])), family.width,
                          family.height, family.kind, fills[state], 0, QString::fromUtf8(family.text), state});
        }
    }

    // Gives cards/0.png to cards/51.png. The number is handed on as the state and is the only
    // thing that tells one face from another; which card it stands for is not settled here.
    for (int file = 0; file < 52; ++file)
        table.append({QStringLiteral("cards/%1.png").arg(file), 50, 70, Kind::CardFace, 0xffffffff, 0, QString(), file});

    // Every chip has the same size, 20 by 15, so only colour and value vary.
    for (const auto &chip : kChips)
        table.append({QStringLiteral("chip/chip%1.png").arg(chip.value), 20, 15, Kind::Chip, chip.colour, 0, QString(),
                      chip.value});

    // The upper bound is included, which makes eleven pictures: the digits 0 to 9 and one more
    // under number 10. Changing the comparison to "less than" would lose lobby/systime_10.png.
    for (int digit = 0; digit <= 10; ++digit)
        table.append({QStringLiteral("lobby/systime_%1.png").arg(digit), 16, 24, Kind::Digit, 0xff0c1218, 0xffffd800,
                      QString(), digit});

    // Taken from EmoticonNames and not from the array, so picture files and the names offered to
    // callers have the same extension. "smile.gif" becomes the path avatar/smile.gif and the text
    // "smile", the part before the first dot.
    for (const QString &name : EmoticonNames())
        table.append({QStringLiteral("avatar/") + name, 24, 24, Kind::Emoticon, 0xfff5c518, 0xff5a3a10,
                      name.section(QLatin1Char('.'), 0, 0), 0});
    return table;
}

// The values are matched to SoundSpec by position. The inner braces hold three numbers in each
// entry, with 0 in the places not used. The last two values go together: entries with a 1 have 0
// behind it, and entries with a 2 have a number above zero, as in the two knocks with 0.12.
// Changing one of the pair calls for a look at the other.
QList<SoundSpec> SoundTable()
{
    return {
        // A card flicked across the felt.
        {QStringLiteral("sound/DispatchCard.wav"), 0.09, {2400, 0, 0}, 45, 0.8, 1, 0},
        // The dealer button set down.
        {QStringLiteral("sound/Deal.wav"), 0.18, {180, 95, 0}, 28, 0.25, 1, 0},
        // A board card turned over.
        {QStringLiteral("sound/publicCard.wav"), 0.16, {1900, 0, 0}, 30, 0.7, 2, 0.05},
        // Cards pushed away.
        {QStringLiteral("sound/Fold.wav"), 0.28, {600, 0, 0}, 9, 0.9, 1, 0},
        // Two knocks on the table.
        {QStringLiteral("sound/Check.wav"), 0.26, {320, 160, 0}, 40, 0.35, 2, 0.12},
        // Chips clinking.
        {QStringLiteral("sound/Bet.wav"), 0.32, {2637, 3951, 5274}, 16, 0.15, 2, 0.06},
        // A short beep.
        {QStringLiteral("sound/TimeAlert.wav"), 0.16, {880, 1760, 0}, 6, 0.0, 1, 0},
    };
}

// File names without their folder, in the order of kEmoticons; PictureTable adds "avatar/" in
// front. The order is also the one in which the pictures appear on a page built from this list.
QStringList EmoticonNames()
{
    QStringList names;
    for (const char *name : kEmoticons)
        names << QLatin1String(name) + QStringLiteral(".gif");
    return names;
}

// Returns the page as text and leaves saving to the caller. The pictures are referred to by bare
// file name, so they are found only if the page is loaded from the folder that holds them, which
// is avatar/ in PictureTable. An empty list gives a valid page without pictures.
QString EmoticonPage(const QStringList &names)
{
    QString cells;
    // For "smile.gif" the cell shows that file, has the title "smile" and passes "smile.gif" to
    // pick when clicked. Both values go in with a single arg call, which fills the markers in one
    // pass; a percent sign inside a name is therefore not taken for another marker.
    for (const QString &name : names)
        cells += QStringLiteral("<img src=\"%1\" title=\"%2\" onclick=\"pick('%1')\"/>\n")
                     .arg(name, name.section(QLatin1Char('.'), 0, 0));
    // The %1 in the body is the only marker in this text. Anyone extending the style or script
    // must avoid a percent sign followed by a digit, as arg could take it for a marker. The script
    // checks for window.myObject first, so in an ordinary browser, where no program has provided
    // that object, a click does nothing. Otherwise AddAvatar gets the file name with its
    // extension.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/>\n"
               "<style>body{margin:4px;background:#f0f0f0;}"
               "img{width:24px;height:24px;margin:3px;padding:2px;border:1px solid transparent;cursor:pointer;}"
               "img:hover{border-color:#3d6b9a;background:#ffffff;}</style>\n"
               "<script>function pick(name){if(window.myObject)window.myObject.AddAvatar(name);}</script>\n"
               "</head><body>\n%1</body></html>\n")
        .arg(cells);
}
