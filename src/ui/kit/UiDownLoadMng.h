// Downloads pictures to files that the caller names, and posts files, apart from the picture cache.
#pragma once

#include "stage/Widgets.h"

#include <variant>

namespace quorvel {

struct CoreServices;
struct HttpReply;

class UiDownLoadMng : private Lifetime {
public:
    using Target = std::variant<Picture, Button>;
    using UrlOrCode = std::variant<int, QString>;
    using OnReply = std::function<void(const HttpReply&)>;

    struct Job {
        QString directory; // Ends in a slash.
        QString fileName;  // A plain name; one that would leave the directory is refused.
        UrlOrCode url;
        Target target;
        Callback done;
    };

    // The base address of the image service is what the codes 0 and 1 of `getDownUrl` stand for.
    UiDownLoadMng(CoreServices& core, QString imageService) : m_core(core), m_imageService(std::move(imageService)) {}

    // Shows the file on the target, fetching it first when it is missing. False when the job lacks something.
    bool downLoad(const Job& job);
    // Always fetches anew and needs no target; `done` runs at every end, failures included.
    void downLoadLty(Owner owner, const Job& job);
    static void change(const Target& target, const QString& path, const Callback& done = {});

    // The head upload, with no regard for its reply.
    void sendData(const QString& path);
    void sendImg(Owner owner, const QString& path, const QString& url, OnReply onReply = {});
    void uploadFile(Owner owner, const QString& url, const QByteArray& body, OnReply onReply = {});

    // Code 0 asks the image service for a prop's picture, code 1 names a file of its folder.
    QString getDownUrl(const UrlOrCode& url, const QString& fileName) const;
    // The name without its last four characters, and the last three.
    static std::pair<QString, QString> deelFileName(QString fileName);
    // Makes every directory up to the path's last slash.
    static bool createPath(const QString& path);
    static void returnBack(const Callback& callback);

private:
    void fetch(Owner owner, const Job& job, Millis timeOut, std::function<void(bool saved)> ended);

    CoreServices& m_core;
    QString m_imageService;
};

} // namespace quorvel
