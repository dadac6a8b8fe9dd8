// What network play tells the player, in code page 1250 as the message boxes take it.
#pragma once

// Slovak wording for network play, kept as constants in two alphabets: message box texts carry
// accented letters as hex byte escapes, while screen texts stay in unaccented ASCII. Those with %
// conversions are printf-style formats, so the caller must pass arguments of matching type, number
// and order.
constexpr const char* NET_CAPTION = "Sie\x9D";
constexpr const char* TEXT_PEER_LEFT = "S\xFAper opustil hru.";
constexpr const char* TEXT_CONNECTION_LOST = "Spojenie so s\xFAperom sa preru\x9Ailo.";
constexpr const char* TEXT_NO_ANSWER = "Na adrese %s neodpoved\xE1 \x9E" "iadna hra.";
constexpr const char* TEXT_NOT_OUR_GAME = "Na adrese %s nie je t\xE1to hra.";
// The peer's number comes first and this machine's second; swapped arguments would still print,
// but blame the wrong side.
constexpr const char* TEXT_OTHER_PROTOCOL = "S\xFAper hr\xE1 in\xFA verziu sie\x9Dovej hry (%u, tu %u).";
constexpr const char* TEXT_OTHER_VERSION = "S\xFAper m\xE1 in\xFA verziu hry (%s, tu %s).";
constexpr const char* TEXT_OTHER_DATA = "S\xFAper m\xE1 in\xE9 obr\xE1zky alebo zvuky ne\x9E tu.";
constexpr const char* TEXT_BAD_PACKET = "S\xFAper poslal chybn\xFD paket; spojenie sa ukon\xE8ilo.";
// The literal is split after \xFA because the b of the next word is a hex digit and would be read
// as part of the escape.
constexpr const char* TEXT_DESYNC = "Hry sa rozi\x9Ali. Stav oboch str\xE1n je v s\xFA" "bore %s.";
constexpr const char* TEXT_PORT_IN_USE = "Port %u sa ned\xE1 otvori\x9D.";
constexpr const char* TEXT_NO_ADDRESS = "Adresa %s sa ned\xE1 n\xE1js\x9D.";
// On the screens, in the menus' plain letters: the font has no others.
constexpr const char* TEXT_WAITING = "Cakam na hraca";
constexpr const char* TEXT_CONNECTING = "Pripajam sa k %s";
constexpr const char* TEXT_PORT = "Port %u";
constexpr const char* TEXT_ADDRESS = "Adresa %s";
constexpr const char* TEXT_REFUSED_JOINER = "Odmietnuty hrac: %s";
constexpr const char* BRIEF_OTHER_PROTOCOL = "ina sietova verzia";
constexpr const char* BRIEF_OTHER_VERSION = "ina verzia hry";
constexpr const char* BRIEF_OTHER_DATA = "ine obrazky alebo zvuky";
constexpr const char* BRIEF_NOT_OUR_GAME = "to nie je tato hra";
constexpr const char* TEXT_PEER_READY = "Super je pripraveny";
constexpr const char* TEXT_PEER_CHOOSING = "Super si vybera profil";
constexpr const char* TEXT_WAITING_FOR_PEER = "Cakam na supera";
// Map and forts are %s, so the cell size and the fort flag must be turned into words first; only
// the wins go in as a number.
constexpr const char* TEXT_SETTINGS = "Mapa %s, vyhry %d, pevnosti %s";
