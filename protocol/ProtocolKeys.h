#ifndef PROTOCOLKEYS_H
#define PROTOCOLKEYS_H

#include <QString>

// The key names of the game protocol's JSON objects: the envelope, the
// bodies of commands and replies, and the objects inside their lists. Every
// command writer and reply reader takes its keys from here; no other code
// spells a protocol key. Each constant is named after its text, with one
// exception: the server uses "PORT" both beside HOST and beside IP, and the
// second use has the constant IP_PORT (same text, so either reads the key).
// The texts are the server's own, spelling included ("CONTEST_SPONSER"), and
// compare case-sensitively. "save" is the key of the avatar upload's HTTP
// reply, not of the game protocol.
// Not for use in the initialisers of other static objects.
namespace ProtocolKeys {

// Envelope (6)
extern const QString CMD_ID;
extern const QString CMD_TYPE;
extern const QString CMD_STATUS;
extern const QString CMD_BODY;
extern const QString CASINO_ID;
extern const QString MAC_ADDRESS;

// Login and player (24)
extern const QString USERNAME;
extern const QString PASSWORD;
extern const QString USERNICK;
extern const QString PLAYER_ID;
extern const QString USER_GEOIP;
extern const QString CHIP_COUNT;
extern const QString USER_EXPERIENCE;
extern const QString USER_WIN_NUMBER;
extern const QString USER_LOSE_NUMBER;
extern const QString USER_LEVEL;
extern const QString USER_RANK;
extern const QString USER_THUMBNAIL;
extern const QString USER_MONEY;
extern const QString USER_CONTRIBUTION;
extern const QString USER_ACC_POINTS;
extern const QString ERROR_CODE;
extern const QString FORCE;
extern const QString PLAYER_LEVEL;
extern const QString STAR_COUNT;
extern const QString EXPERIENCE;
extern const QString EXPERIENCE_PERCENT;
extern const QString USER_ROLES;
extern const QString USER_STATUS;
extern const QString SERVER_TIME;

// Tables, lists and servers (24)
extern const QString GAME_TABLES;
extern const QString HOST;
extern const QString PORT;
extern const QString CHIP_DEPTH;
extern const QString PLAYER_COUNT;
extern const QString TABLE_NAME;
extern const QString TABLE_ID;
extern const QString TABLE_SN;
extern const QString TABLE_BET_RANGE;
extern const QString WAITING_COUNT;
extern const QString GAME_TYPE;
extern const QString GAME_LEVEL;
extern const QString GAME_LIMIT;
extern const QString GAME_CAPACITY;
extern const QString RANGE_SKIP;
extern const QString RANGE_COUNT;
extern const QString GAME_TABLE_BET_LOW;
extern const QString GAME_TABLE_BET_HIGH;
extern const QString GAME_LIMIT_TYPE;
extern const QString GAME_CATEGORY;
extern const QString PLAYER_ID_LIST;
extern const QString PLAYER_LIST;
extern const QString IP;
extern const QString IP_PORT;

// Seat and buy-in (13)
extern const QString PLAYER_IN_GAME;
extern const QString QUIT_REASON;
extern const QString PREREQUISITES;
extern const QString MAX_MONEY;
extern const QString MIN_MONEY;
extern const QString MONEY_TAKEN;
extern const QString SEAT_NO;
extern const QString GAME_RUNNING;
extern const QString WAIT_FOR_BLIND;
extern const QString BALANCE;
extern const QString PLAYERS_STATUS;
extern const QString PLAYER_ROLE;
extern const QString IS_CONTEST_TABLE;

// Hand, betting and cards (35)
extern const QString IS_ALL_IN;
extern const QString AVAILABLE_ACTIONS;
extern const QString DEALER_POSITION;
extern const QString SIDE_POOL_LIST;
extern const QString SIDE_AMOUNT;
extern const QString SMALL_BLIND_AMOUNT;
extern const QString BLIND_LIST;
extern const QString BIG_BLIND_AMOUNT;
extern const QString CARDS;
extern const QString PLAYER_CARDS;
extern const QString HAND;
extern const QString ACTION;
extern const QString CARD_COLOR;
extern const QString CARD_NUMBER;
extern const QString CALL_AMOUNT;
extern const QString CARD_TYPE;
extern const QString FINAL_CARDS;
extern const QString WINNERS;
extern const QString RANK;
extern const QString CARD_POSITION;
extern const QString POT_AMOUNT;
extern const QString MAIN_POT_AMOUNT;
extern const QString POT_TYPE;
extern const QString BET_AMOUNT;
extern const QString RAISE_AMOUNT;
extern const QString ALLIN_AMOUNT;
extern const QString CANNOT_RAISE_REASON;
extern const QString ADD_BLIND;
extern const QString BREAKING_TYPE;
extern const QString MINI_RAISE_AMOUNT;
extern const QString HAND_NO;
extern const QString WIN_AMOUNT;
extern const QString PLAYER_ANTE;
extern const QString ANTE_STATUS;
extern const QString ANTE;

// Tournaments (58)
extern const QString CONTEST_LIST_TYPE;
extern const QString CONTEST_REG_ERROR;
extern const QString CONTEST_FIRST_TIME;
extern const QString CONTEST_HAS_PRIZE;
extern const QString CONTEST_HAS_SUBCONTEST;
extern const QString CONTEST_WITHDRAW_CODE;
extern const QString CONTEST_ID;
extern const QString CONTEST_NAME;
extern const QString CONTEST_TYPE;
extern const QString CONTEST_START_TIME;
extern const QString CONTEST_END_TIME;
extern const QString CONTEST_SPONSER;
extern const QString CONTEST_STATUS;
extern const QString CONTEST_PRIZE;
extern const QString CONTEST_TOTAL_PRIZE;
extern const QString CONTEST_TOTAL_PRIZE_NUM;
extern const QString CONTEST_REGISTER_FEE;
extern const QString CONTEST_REGISTER_FEE_TYPE;
extern const QString CONTEST_CAPACITY;
extern const QString CONTEST_MIN_CAPACITY;
extern const QString CONTEST_REGISTER_COUNT;
extern const QString CONTEST_LIST;
extern const QString CONTEST_INFO;
extern const QString CONTEST_TITLE;
extern const QString CONTEST_DETAIL;
extern const QString CONTEST_REGISTERS;
extern const QString CONTEST_TABLES;
extern const QString CONTEST_REGISTER_RESULT;
extern const QString CONTEST_WITHDRAW_RESULT;
extern const QString CONTEST_BET_CURRENT_LEVEL;
extern const QString CONTEST_BET_NEXT_LEVEL;
extern const QString CONTEST_IS_SNG;
extern const QString CONTEST_FINAL_TABLE;
extern const QString CONTEST_SEARCH_CONDITION;
extern const QString CONTEST_PLAYER_ACTION;
extern const QString CONTEST_RESULT_INFO;
extern const QString CONTEST_RESULT_ID;
extern const QString CONTEST_NEW_TABLE_ID;
extern const QString SNG_SUB_TYPE;
extern const QString JOIN_CONTEST_PREREQUISITE;
extern const QString CONTEST_INITIAL_CHIP;
extern const QString CONTEST_IMAGE_IN_LOBBY;
extern const QString CONTEST_IMAGE_IN_TABLE;
extern const QString CONTEST_IMAGE_IN_CONTEST;
extern const QString SERVER_LIST;
extern const QString BET_LEVEL;
extern const QString BET_DURATION;
extern const QString CONTEST_BET_LIST;
extern const QString QUALIFIED_NUM;
extern const QString CONTEST_START_RANK;
extern const QString CONTEST_END_RANK;
extern const QString AWARD_DIS;
extern const QString QUALIFIED_INFO;
extern const QString AWARD_DIS_INFO;
extern const QString JOINED_CONTEST;
extern const QString CONTEST_SATELLITE_LIST;
extern const QString MAX_CHIP_COUNT;
extern const QString MIN_CHIP_COUNT;

// Chat and notices (5)
extern const QString COMMON_MSG;
extern const QString IS_ADMIN;
extern const QString NOTIFICATION_TYPE;
extern const QString CHAT_MSG;
extern const QString CHAT_MSG_TYPE;

// Other (5)
extern const QString save;
extern const QString PLAYER_DICE_INFO;
extern const QString DICE_LIST;
extern const QString FROM;
extern const QString TO;

} // namespace ProtocolKeys

#endif
