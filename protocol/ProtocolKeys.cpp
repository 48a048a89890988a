/*
 * Defines the texts behind the protocol's key constants, so that command setters and response
 * getters address an entry by one spelling. Including the header first gives these const objects
 * external linkage; without its extern declarations they would be private to this source file and
 * their users would fail to link. QStringLiteral lays out the characters at compile time, yet the
 * QString objects may still be initialised at startup, in no fixed order relative to statics
 * elsewhere. A changed text still compiles, and lookups then simply miss the entry.
 */
#include "ProtocolKeys.h"

namespace ProtocolKeys {

// Envelope
const QString CMD_ID = QStringLiteral("CMD_ID");
const QString CMD_TYPE = QStringLiteral("CMD_TYPE");
const QString CMD_STATUS = QStringLiteral("CMD_STATUS");
const QString CMD_BODY = QStringLiteral("CMD_BODY");
const QString CASINO_ID = QStringLiteral("CASINO_ID");
const QString MAC_ADDRESS = QStringLiteral("MAC_ADDRESS");

// Login and player
const QString USERNAME = QStringLiteral("USERNAME");
const QString PASSWORD = QStringLiteral("PASSWORD");
const QString USERNICK = QStringLiteral("USERNICK");
// Read as 64 bits, both directly from response bodies and from the rows of PLAYER_ANTE; an int
// read would lose large ids.
const QString PLAYER_ID = QStringLiteral("PLAYER_ID");
const QString USER_GEOIP = QStringLiteral("USER_GEOIP");
const QString CHIP_COUNT = QStringLiteral("CHIP_COUNT");
// RefreshPlayerInfoResponse reads this one as 64 bits, while it reads rank, level and percent as
// int. EXPERIENCE is a separate key.
const QString USER_EXPERIENCE = QStringLiteral("USER_EXPERIENCE");
const QString USER_WIN_NUMBER = QStringLiteral("USER_WIN_NUMBER");
const QString USER_LOSE_NUMBER = QStringLiteral("USER_LOSE_NUMBER");
// Not interchangeable with PLAYER_LEVEL: swapping the two compiles but addresses another entry.
const QString USER_LEVEL = QStringLiteral("USER_LEVEL");
const QString USER_RANK = QStringLiteral("USER_RANK");
const QString USER_THUMBNAIL = QStringLiteral("USER_THUMBNAIL");
// Used in both directions: RenewMoneyCommand writes a 64-bit integer, RefreshPlayerInfoResponse
// reads it through Number().
const QString USER_MONEY = QStringLiteral("USER_MONEY");
const QString USER_CONTRIBUTION = QStringLiteral("USER_CONTRIBUTION");
const QString USER_ACC_POINTS = QStringLiteral("USER_ACC_POINTS");
const QString ERROR_CODE = QStringLiteral("ERROR_CODE");
const QString FORCE = QStringLiteral("FORCE");
const QString PLAYER_LEVEL = QStringLiteral("PLAYER_LEVEL");
// Has no USER_ prefix, although RefreshPlayerInfoResponse reads it beside the USER_ figures.
const QString STAR_COUNT = QStringLiteral("STAR_COUNT");
const QString EXPERIENCE = QStringLiteral("EXPERIENCE");
// Sent as an entry of its own; RefreshPlayerInfoResponse passes it on and does not derive it from
// USER_EXPERIENCE.
const QString EXPERIENCE_PERCENT = QStringLiteral("EXPERIENCE_PERCENT");
const QString USER_ROLES = QStringLiteral("USER_ROLES");
const QString USER_STATUS = QStringLiteral("USER_STATUS");
// Read as text, not as a number.
const QString SERVER_TIME = QStringLiteral("SERVER_TIME");

// Tables, lists and servers
const QString GAME_TABLES = QStringLiteral("GAME_TABLES");
const QString HOST = QStringLiteral("HOST");
const QString PORT = QStringLiteral("PORT");
const QString CHIP_DEPTH = QStringLiteral("CHIP_DEPTH");
const QString PLAYER_COUNT = QStringLiteral("PLAYER_COUNT");
const QString TABLE_NAME = QStringLiteral("TABLE_NAME");
// The quit, raise and renew commands write it as an int in their constructors, together with
// CONTEST_ID.
const QString TABLE_ID = QStringLiteral("TABLE_ID");
const QString TABLE_SN = QStringLiteral("TABLE_SN");
const QString TABLE_BET_RANGE = QStringLiteral("TABLE_BET_RANGE");
const QString WAITING_COUNT = QStringLiteral("WAITING_COUNT");
const QString GAME_TYPE = QStringLiteral("GAME_TYPE");
const QString GAME_LEVEL = QStringLiteral("GAME_LEVEL");
// Also the beginning of GAME_LIMIT_TYPE; the two cannot collide, since a map lookup compares whole
// keys.
const QString GAME_LIMIT = QStringLiteral("GAME_LIMIT");
const QString GAME_CAPACITY = QStringLiteral("GAME_CAPACITY");
const QString RANGE_SKIP = QStringLiteral("RANGE_SKIP");
const QString RANGE_COUNT = QStringLiteral("RANGE_COUNT");
const QString GAME_TABLE_BET_LOW = QStringLiteral("GAME_TABLE_BET_LOW");
const QString GAME_TABLE_BET_HIGH = QStringLiteral("GAME_TABLE_BET_HIGH");
const QString GAME_LIMIT_TYPE = QStringLiteral("GAME_LIMIT_TYPE");
const QString GAME_CATEGORY = QStringLiteral("GAME_CATEGORY");
const QString PLAYER_ID_LIST = QStringLiteral("PLAYER_ID_LIST");
const QString PLAYER_LIST = QStringLiteral("PLAYER_LIST");
const QString IP = QStringLiteral("IP");
// One QVariantMap cannot hold both this and PORT as separate entries: the second value inserted
// would replace the first.
const QString IP_PORT = QStringLiteral("PORT");

// Seat and buy-in
const QString PLAYER_IN_GAME = QStringLiteral("PLAYER_IN_GAME");
// Written by SetQuitReason and not by the constructor of QuitGameTableCommand.
const QString QUIT_REASON = QStringLiteral("QUIT_REASON");
const QString PREREQUISITES = QStringLiteral("PREREQUISITES");
const QString MAX_MONEY = QStringLiteral("MAX_MONEY");
const QString MIN_MONEY = QStringLiteral("MIN_MONEY");
// Read as 64 bits by RefreshMoneyResponse.
const QString MONEY_TAKEN = QStringLiteral("MONEY_TAKEN");
// Read as an int by both the quit response and the turn message.
const QString SEAT_NO = QStringLiteral("SEAT_NO");
const QString GAME_RUNNING = QStringLiteral("GAME_RUNNING");
const QString WAIT_FOR_BLIND = QStringLiteral("WAIT_FOR_BLIND");
// In the turn message this is a 64-bit amount, read separately from USER_MONEY.
const QString BALANCE = QStringLiteral("BALANCE");
const QString PLAYERS_STATUS = QStringLiteral("PLAYERS_STATUS");
const QString PLAYER_ROLE = QStringLiteral("PLAYER_ROLE");
// Written through CommandValues::Flag, not as a bare bool, so other writers should use the same
// helper.
const QString IS_CONTEST_TABLE = QStringLiteral("IS_CONTEST_TABLE");

// Hand, betting and cards
const QString IS_ALL_IN = QStringLiteral("IS_ALL_IN");
// Holds a list of integer codes, which the turn message converts one by one to the action enum.
const QString AVAILABLE_ACTIONS = QStringLiteral("AVAILABLE_ACTIONS");
const QString DEALER_POSITION = QStringLiteral("DEALER_POSITION");
const QString SIDE_POOL_LIST = QStringLiteral("SIDE_POOL_LIST");
const QString SIDE_AMOUNT = QStringLiteral("SIDE_AMOUNT");
const QString SMALL_BLIND_AMOUNT = QStringLiteral("SMALL_BLIND_AMOUNT");
const QString BLIND_LIST = QStringLiteral("BLIND_LIST");
const QString BIG_BLIND_AMOUNT = QStringLiteral("BIG_BLIND_AMOUNT");
const QString CARDS = QStringLiteral("CARDS");
const QString PLAYER_CARDS = QStringLiteral("PLAYER_CARDS");
const QString HAND = QStringLiteral("HAND");
const QString ACTION = QStringLiteral("ACTION");
const QString CARD_COLOR = QStringLiteral("CARD_COLOR");
const QString CARD_NUMBER = QStringLiteral("CARD_NUMBER");
const QString CALL_AMOUNT = QStringLiteral("CALL_AMOUNT");
const QString CARD_TYPE = QStringLiteral("CARD_TYPE");
const QString FINAL_CARDS = QStringLiteral("FINAL_CARDS");
const QString WINNERS = QStringLiteral("WINNERS");
const QString RANK = QStringLiteral("RANK");
const QString CARD_POSITION = QStringLiteral("CARD_POSITION");
// A separate entry from MAIN_POT_AMOUNT; neither lookup falls back to the other.
const QString POT_AMOUNT = QStringLiteral("POT_AMOUNT");
const QString MAIN_POT_AMOUNT = QStringLiteral("MAIN_POT_AMOUNT");
const QString POT_TYPE = QStringLiteral("POT_TYPE");
const QString BET_AMOUNT = QStringLiteral("BET_AMOUNT");
// Shared by both directions: RaiseCommand writes it, while RaiseResponse and the turn message read
// it, so a changed text affects all three.
const QString RAISE_AMOUNT = QStringLiteral("RAISE_AMOUNT");
const QString ALLIN_AMOUNT = QStringLiteral("ALLIN_AMOUNT");
// An integer code, not a flag, so readers must compare values and not just test for non-zero.
const QString CANNOT_RAISE_REASON = QStringLiteral("CANNOT_RAISE_REASON");
const QString ADD_BLIND = QStringLiteral("ADD_BLIND");
const QString BREAKING_TYPE = QStringLiteral("BREAKING_TYPE");
// Begins with MINI, whereas MIN_MONEY and MIN_CHIP_COUNT begin with MIN; a key typed from memory
// would easily miss.
const QString MINI_RAISE_AMOUNT = QStringLiteral("MINI_RAISE_AMOUNT");
const QString HAND_NO = QStringLiteral("HAND_NO");
const QString WIN_AMOUNT = QStringLiteral("WIN_AMOUNT");
// Holds a list in spite of the singular: PlayerAnteResponse reads PLAYER_ID, ANTE and ANTE_STATUS
// from each row.
const QString PLAYER_ANTE = QStringLiteral("PLAYER_ANTE");
// Read through Bool(), unlike IS_ALL_IN, which RaiseResponse reads as an int and compares with
// zero.
const QString ANTE_STATUS = QStringLiteral("ANTE_STATUS");
// The 64-bit amount inside one row, whereas PLAYER_ANTE names the list around the rows.
const QString ANTE = QStringLiteral("ANTE");

// Tournaments
const QString CONTEST_LIST_TYPE = QStringLiteral("CONTEST_LIST_TYPE");
const QString CONTEST_REG_ERROR = QStringLiteral("CONTEST_REG_ERROR");
const QString CONTEST_FIRST_TIME = QStringLiteral("CONTEST_FIRST_TIME");
const QString CONTEST_HAS_PRIZE = QStringLiteral("CONTEST_HAS_PRIZE");
const QString CONTEST_HAS_SUBCONTEST = QStringLiteral("CONTEST_HAS_SUBCONTEST");
const QString CONTEST_WITHDRAW_CODE = QStringLiteral("CONTEST_WITHDRAW_CODE");
// The commands write whatever id their caller passes, with no check or special case for a
// particular value.
const QString CONTEST_ID = QStringLiteral("CONTEST_ID");
const QString CONTEST_NAME = QStringLiteral("CONTEST_NAME");
const QString CONTEST_TYPE = QStringLiteral("CONTEST_TYPE");
const QString CONTEST_START_TIME = QStringLiteral("CONTEST_START_TIME");
const QString CONTEST_END_TIME = QStringLiteral("CONTEST_END_TIME");
// Correcting the spelling here would make lookups miss the server's entry.
const QString CONTEST_SPONSER = QStringLiteral("CONTEST_SPONSER");
const QString CONTEST_STATUS = QStringLiteral("CONTEST_STATUS");
const QString CONTEST_PRIZE = QStringLiteral("CONTEST_PRIZE");
const QString CONTEST_TOTAL_PRIZE = QStringLiteral("CONTEST_TOTAL_PRIZE");
// Extends CONTEST_TOTAL_PRIZE, which itself differs from CONTEST_PRIZE; three separate entries, so
// take care when completing the name.
const QString CONTEST_TOTAL_PRIZE_NUM = QStringLiteral("CONTEST_TOTAL_PRIZE_NUM");
const QString CONTEST_REGISTER_FEE = QStringLiteral("CONTEST_REGISTER_FEE");
const QString CONTEST_REGISTER_FEE_TYPE = QStringLiteral("CONTEST_REGISTER_FEE_TYPE");
const QString CONTEST_CAPACITY = QStringLiteral("CONTEST_CAPACITY");
const QString CONTEST_MIN_CAPACITY = QStringLiteral("CONTEST_MIN_CAPACITY");
// The singular REGISTER belongs to this key and the fee and result keys; CONTEST_REGISTERS is
// another entry.
const QString CONTEST_REGISTER_COUNT = QStringLiteral("CONTEST_REGISTER_COUNT");
const QString CONTEST_LIST = QStringLiteral("CONTEST_LIST");
const QString CONTEST_INFO = QStringLiteral("CONTEST_INFO");
const QString CONTEST_TITLE = QStringLiteral("CONTEST_TITLE");
const QString CONTEST_DETAIL = QStringLiteral("CONTEST_DETAIL");
const QString CONTEST_REGISTERS = QStringLiteral("CONTEST_REGISTERS");
const QString CONTEST_TABLES = QStringLiteral("CONTEST_TABLES");
const QString CONTEST_REGISTER_RESULT = QStringLiteral("CONTEST_REGISTER_RESULT");
const QString CONTEST_WITHDRAW_RESULT = QStringLiteral("CONTEST_WITHDRAW_RESULT");
const QString CONTEST_BET_CURRENT_LEVEL = QStringLiteral("CONTEST_BET_CURRENT_LEVEL");
const QString CONTEST_BET_NEXT_LEVEL = QStringLiteral("CONTEST_BET_NEXT_LEVEL");
const QString CONTEST_IS_SNG = QStringLiteral("CONTEST_IS_SNG");
const QString CONTEST_FINAL_TABLE = QStringLiteral("CONTEST_FINAL_TABLE");
const QString CONTEST_SEARCH_CONDITION = QStringLiteral("CONTEST_SEARCH_CONDITION");
const QString CONTEST_PLAYER_ACTION = QStringLiteral("CONTEST_PLAYER_ACTION");
const QString CONTEST_RESULT_INFO = QStringLiteral("CONTEST_RESULT_INFO");
const QString CONTEST_RESULT_ID = QStringLiteral("CONTEST_RESULT_ID");
const QString CONTEST_NEW_TABLE_ID = QStringLiteral("CONTEST_NEW_TABLE_ID");
const QString SNG_SUB_TYPE = QStringLiteral("SNG_SUB_TYPE");
// Singular and prefixed, unlike PREREQUISITES among the seat keys.
const QString JOIN_CONTEST_PREREQUISITE = QStringLiteral("JOIN_CONTEST_PREREQUISITE");
const QString CONTEST_INITIAL_CHIP = QStringLiteral("CONTEST_INITIAL_CHIP");
const QString CONTEST_IMAGE_IN_LOBBY = QStringLiteral("CONTEST_IMAGE_IN_LOBBY");
const QString CONTEST_IMAGE_IN_TABLE = QStringLiteral("CONTEST_IMAGE_IN_TABLE");
const QString CONTEST_IMAGE_IN_CONTEST = QStringLiteral("CONTEST_IMAGE_IN_CONTEST");
const QString SERVER_LIST = QStringLiteral("SERVER_LIST");
const QString BET_LEVEL = QStringLiteral("BET_LEVEL");
const QString BET_DURATION = QStringLiteral("BET_DURATION");
const QString CONTEST_BET_LIST = QStringLiteral("CONTEST_BET_LIST");
const QString QUALIFIED_NUM = QStringLiteral("QUALIFIED_NUM");
const QString CONTEST_START_RANK = QStringLiteral("CONTEST_START_RANK");
const QString CONTEST_END_RANK = QStringLiteral("CONTEST_END_RANK");
const QString AWARD_DIS = QStringLiteral("AWARD_DIS");
const QString QUALIFIED_INFO = QStringLiteral("QUALIFIED_INFO");
const QString AWARD_DIS_INFO = QStringLiteral("AWARD_DIS_INFO");
const QString JOINED_CONTEST = QStringLiteral("JOINED_CONTEST");
const QString CONTEST_SATELLITE_LIST = QStringLiteral("CONTEST_SATELLITE_LIST");
// Distinct from CHIP_COUNT among the player keys, which carries no limit in its text.
const QString MAX_CHIP_COUNT = QStringLiteral("MAX_CHIP_COUNT");
const QString MIN_CHIP_COUNT = QStringLiteral("MIN_CHIP_COUNT");

// Chat and notices
const QString COMMON_MSG = QStringLiteral("COMMON_MSG");
const QString IS_ADMIN = QStringLiteral("IS_ADMIN");
const QString NOTIFICATION_TYPE = QStringLiteral("NOTIFICATION_TYPE");
const QString CHAT_MSG = QStringLiteral("CHAT_MSG");
const QString CHAT_MSG_TYPE = QStringLiteral("CHAT_MSG_TYPE");

// Other
const QString save = QStringLiteral("save");
// Upper case resumes after "save"; since case counts, looking up "SAVE" would not find that entry.
const QString PLAYER_DICE_INFO = QStringLiteral("PLAYER_DICE_INFO");
const QString DICE_LIST = QStringLiteral("DICE_LIST");
const QString FROM = QStringLiteral("FROM");
const QString TO = QStringLiteral("TO");

} // namespace ProtocolKeys
