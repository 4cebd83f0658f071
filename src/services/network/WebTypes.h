#pragma once

#include <string>

namespace Orvel {

/// The kinds of backend request.
enum class WebRequest {
    OTHER = 0,
    SET_GAME_SCORE = 1,
    GET_LOGIN = 2,
    GET_REGISTER = 3,
    GET_SCORES = 4,
    GET_USER_SCORES = 5,
    GET_PLAYER_PROFILE = 6,
    GET_USER_ITEMS = 7,
    SET_USER_ITEMS = 8,
    GET_USER_DATA = 9,
    SET_USER_CURRENCIES = 10,
    SET_USER_DATA = 11,
};

enum class WebProtocol { POST = 0, GET = 1 };

enum class ELoginResult { Unknown = -1, Success = 0, WrongPassword = 1, NoUser = 2, Timeout = 3 };
enum class ERegisterResult { Unknown = -1, Success = 0, Taken = 1, Timeout = 2 };

/// The backend's answer to one request.
struct WebServerResponse {
    WebProtocol Protocol = WebProtocol::POST;
    WebRequest Request = WebRequest::OTHER;
    std::string Result;
};

/// The name of a request kind ("GET_LOGIN"), for messages.
const char* WebRequestName(WebRequest kind);

} // namespace Orvel
