// Head pictures that people upload: checked, stored in the server's picture folder and served back over http.
// Everybody else wears the face that the server draws for them.
#pragma once

#include "server/Pictures.h"
#include "server/Player.h"
#include "server/WebApi.h"

namespace quorvel::server {

class Server;

class Heads {
public:
    // Bytes of a picture as it arrives; what is stored is smaller.
    static constexpr qsizetype largestUpload = 2 << 20;
    static constexpr int largestSide = 4096;
    // The longer side of a stored picture, in pixels.
    static constexpr int storedSide = 512;

    explicit Heads(Server& server);

    // Sets the address of the player's head picture: the uploaded one, or else the drawn face of the player's sex.
    void refresh(Player& player) const;

private:
    QJsonObject upload(const Query& form, const std::optional<FilePart>& file);
    std::optional<QByteArray> read(const QString& name) const;
    bool write(const QString& name, const QByteArray& bytes);
    void remove(const QString& name);

    Server& m_server;
    PictureShelf m_shelf;
};

} // namespace quorvel::server
