/*
 * Builds the address and body of each backend call in the constructor of its request type. The
 * base constructor runs first and loads the request key, so Secret is ready when a derived
 * constructor writes m_RelativeUrl. Requests that send data also fill Post. The settings must
 * therefore be in place before a request is created.
 */
#include "services/network/ServerRequest.h"

#include "platform/http/HttpClient.h"
#include "services/config/ServiceSettings.h"

namespace Orvel {

const char* WebRequestName(WebRequest kind) {
    switch (kind) {
    case WebRequest::OTHER:
        return "OTHER";
    case WebRequest::SET_GAME_SCORE:
        return "SET_GAME_SCORE";
    case WebRequest::GET_LOGIN:
        return "GET_LOGIN";
    case WebRequest::GET_REGISTER:
        return "GET_REGISTER";
    case WebRequest::GET_SCORES:
        return "GET_SCORES";
    case WebRequest::GET_USER_SCORES:
        return "GET_USER_SCORES";
    case WebRequest::GET_PLAYER_PROFILE:
        return "GET_PLAYER_PROFILE";
    case WebRequest::GET_USER_ITEMS:
        return "GET_USER_ITEMS";
    case WebRequest::SET_USER_ITEMS:
        return "SET_USER_ITEMS";
    case WebRequest::GET_USER_DATA:
        return "GET_USER_DATA";
    case WebRequest::SET_USER_CURRENCIES:
        return "SET_USER_CURRENCIES";
    case WebRequest::SET_USER_DATA:
        return "SET_USER_DATA";
    }
    // Reached only by a value outside the listed kinds. Having no default label lets the compiler
    // warn when a new kind lacks its case.
    return "OTHER";
}

ServerRequest::ServerRequest() : Secret(ServiceSettings::Current().backendRequestKey) {
}

// The name brings its own separator and equals sign and goes in as it is; only the value is
// encoded. Query("&user_name=", "a b") gives &user_name=a%20b.
std::string ServerRequest::Query(std::string_view name, std::string_view value) {
    return std::string(name) + Platform::PercentEncode(value);
}

LoginRequest::LoginRequest(std::string_view username, std::string_view password) {
    m_RelativeUrl = "/login.php?act=login";
    Post = Platform::FormEncode({{"user", std::string(username)}, {"pass", std::string(password)}});
}

RegisterRequest::RegisterRequest(std::string_view username, std::string_view password, std::string_view device,
                                 std::string_view deviceId) {
    m_RelativeUrl = "/login.php?act=register";
    Post = Platform::FormEncode({{"user", std::string(username)},
                                 {"pass", std::string(password)},
                                 {"device", std::string(device)},
                                 {"device_id", std::string(deviceId)}});
}

SetGameScoreRequest::SetGameScoreRequest(std::string_view username, int game, int score) {
    m_RelativeUrl = "/set_score.php?" + Query("key=", Secret) + Query("&user_name=", username) +
                    Query("&game=", std::to_string(game)) + Query("&score=", std::to_string(score));
}

GetScoresRequest::GetScoresRequest(int gameId, int pos, int count) {
    // The address order differs from the parameter order: game 2, position 0 and count 10 end as
    // &pos=0&count=10&game_id=2.
    m_RelativeUrl = "/get_highscore.php?act=rangescore" + Query("&key=", Secret) + Query("&pos=", std::to_string(pos)) +
                    Query("&count=", std::to_string(count)) + Query("&game_id=", std::to_string(gameId));
}

GetUserScoresRequest::GetUserScoresRequest(std::string_view userName) {
    m_RelativeUrl = "/get_highscore.php?act=uscore" + Query("&key=", Secret) + Query("&user_name=", userName);
}

GetPlayerProfileRequest::GetPlayerProfileRequest(int userId) {
    m_RelativeUrl = "/get_player_profile.php?" + Query("key=", Secret) + Query("&user_id=", std::to_string(userId));
}

GetUserItems::GetUserItems(int userId) {
    // The parameter here is userId, whereas the profile request spells it user_id.
    m_RelativeUrl = "/get_user_items.php?" + Query("key=", Secret) + Query("&userId=", std::to_string(userId));
}

SetUserItems::SetUserItems(int userId, const Fields& post) {
    m_RelativeUrl = "/set_user_items.php";
    Fields fields{{"userId", std::to_string(userId)}};
    // The given pairs follow userId in their own order, and repeated names are kept. User 7 with
    // the pair gems, 3 gives userId=7&gems=3.
    fields.insert(fields.end(), post.begin(), post.end());
    Post = Platform::FormEncode(fields);
}

SetUserCurrencies::SetUserCurrencies(std::string_view /*username*/, std::string_view json) {
    m_RelativeUrl = "/set_user_currencies.php?";
    // Sent as given, without form encoding or a check, so the caller must pass complete JSON.
    Post = std::string(json);
    PostContentType = "application/json; charset=utf-8";
}

} // namespace Orvel
