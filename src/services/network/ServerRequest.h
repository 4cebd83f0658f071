#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/network/WebTypes.h"

namespace Orvel {

/// One backend request: its kind, its method, its address relative to the backend's base address, and a body.
/// Every value placed in a query is percent-encoded.
class ServerRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    virtual ~ServerRequest() = default;

    /// The request key of the backend (a setting).
    std::string Secret;
    /// The body of a POST; empty unless set.
    std::string Post;
    /// The body's type; form data unless set.
    std::string PostContentType = "application/x-www-form-urlencoded";

    virtual WebRequest GetWebRequest() const { return WebRequest::OTHER; }
    virtual WebProtocol GetWebProtocol() const { return WebProtocol::POST; }
    const std::string& GetRelativeUrl() const { return m_RelativeUrl; }
    /// Whether the request carries a password, which may travel only over HTTPS (or to this machine).
    virtual bool CarriesCredentials() const { return false; }

protected:
    ServerRequest();
    static std::string Query(std::string_view name, std::string_view value);

    std::string m_RelativeUrl;
};

/// Login. The name and password travel in the body of a POST, never in the address, so that no server or proxy
/// log keeps the password.
class LoginRequest final : public ServerRequest {
public:
    LoginRequest(std::string_view username, std::string_view password);
    WebRequest GetWebRequest() const override { return WebRequest::GET_LOGIN; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::POST; }
    bool CarriesCredentials() const override { return true; }
};

/// Registration; like the login, its fields travel in the body.
class RegisterRequest final : public ServerRequest {
public:
    RegisterRequest(std::string_view username, std::string_view password, std::string_view device,
                    std::string_view deviceId);
    WebRequest GetWebRequest() const override { return WebRequest::GET_REGISTER; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::POST; }
    bool CarriesCredentials() const override { return true; }
};

class SetGameScoreRequest final : public ServerRequest {
public:
    SetGameScoreRequest(std::string_view username, int game, int score);
    WebRequest GetWebRequest() const override { return WebRequest::SET_GAME_SCORE; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::GET; }
};

class GetScoresRequest final : public ServerRequest {
public:
    GetScoresRequest(int gameId, int pos, int count);
    WebRequest GetWebRequest() const override { return WebRequest::GET_SCORES; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::GET; }
};

class GetUserScoresRequest final : public ServerRequest {
public:
    explicit GetUserScoresRequest(std::string_view userName);
    WebRequest GetWebRequest() const override { return WebRequest::GET_USER_SCORES; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::GET; }
};

class GetPlayerProfileRequest final : public ServerRequest {
public:
    explicit GetPlayerProfileRequest(int userId);
    WebRequest GetWebRequest() const override { return WebRequest::GET_PLAYER_PROFILE; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::GET; }
};

class GetUserItems final : public ServerRequest {
public:
    explicit GetUserItems(int userId);
    WebRequest GetWebRequest() const override { return WebRequest::GET_USER_ITEMS; }
    WebProtocol GetWebProtocol() const override { return WebProtocol::GET; }
};

/// The user's items as form data: the user id and the items' name-value pairs.
class SetUserItems final : public ServerRequest {
public:
    SetUserItems(int userId, const Fields& post);
    WebRequest GetWebRequest() const override { return WebRequest::SET_USER_ITEMS; }
};

/// The currencies as a JSON body, sent as UTF-8; the user name is not sent.
class SetUserCurrencies final : public ServerRequest {
public:
    SetUserCurrencies(std::string_view username, std::string_view json);
    WebRequest GetWebRequest() const override { return WebRequest::SET_USER_CURRENCIES; }
};

} // namespace Orvel
