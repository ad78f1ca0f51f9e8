/*
 * Fetches pictures over HTTP into local files, shows them on pictures or buttons, and posts files.
 * A job with a target goes by way of the disk: an existing file is used as it is, a missing one is
 * fetched, checked and written, and `change` then decodes it from there.
 */
#include "ui/kit/UiDownLoadMng.h"

#include "core/CoreServices.h"
#include "platform/Files.h"
#include "stage/Stage.h"
#include "ui/HeadUtils.h"
#include "ui/PictureFiles.h"

namespace quorvel {
namespace {

bool namesAFile(const UiDownLoadMng::Job& job)
{
    const QString& name = job.fileName;
    return !job.directory.isEmpty() && !name.isEmpty() && name != ".." && !name.contains(u'/') && !name.contains(u'\\');
}

Node nodeOf(const UiDownLoadMng::Target& target)
{
    return std::visit([](const Node& node) { return node; }, target);
}

} // namespace

bool UiDownLoadMng::downLoad(const Job& job)
{
    // The result tells only whether the job was taken on. A fetch that fails later leaves the
    // target alone and does not run `done`.
    if (!namesAFile(job) || !nodeOf(job.target))
        return false;
    // Holds a copy of the job, since the reply may come when the caller's own is gone.
    const auto apply = [job](bool saved) {
        if (saved)
            change(job.target, job.directory + job.fileName, job.done);
    };
    if (files::isFileExist(job.directory + job.fileName))
        apply(true);
    else
        fetch(nodeOf(job.target), job, 3s, apply);
    return true;
}

void UiDownLoadMng::downLoadLty(Owner owner, const Job& job)
{
    if (namesAFile(job))
        fetch(owner, job, 4s, [done = job.done](bool) { returnBack(done); });
    else
        returnBack(job.done);
}

void UiDownLoadMng::change(const Target& target, const QString& path, const Callback& done)
{
    // A file that cannot be decoded leaves the target as it was, yet `done` still runs.
    if (const QImage image = files::decodePicture(path).image; !image.isNull() && nodeOf(target)) {
        if (const auto* picture = std::get_if<Picture>(&target)) {
            picture->setImage(image);
        } else {
            // A button takes its face by name.
            const QString name = "downloaded/" + asText(image.cacheKey());
            nodeOf(target).stage()->gallery().defineFrame(name, artOf(image));
            std::get<Button>(target).setFace(name);
        }
    }
    returnBack(done);
}

void UiDownLoadMng::sendData(const QString& path)
{
    m_core.device.http.send(owner(), headUploadRequest(m_core, path), [](const HttpReply&) {});
}

void UiDownLoadMng::sendImg(Owner owner, const QString& path, const QString& url, OnReply onReply)
{
    // For an unreadable file nothing is sent, and `onReply` runs before this method returns.
    if (const auto content = files::read(path))
        uploadFile(owner, url, *content, std::move(onReply));
    else if (onReply)
        onReply({.error = HttpError::File, .errorMessage = "Cannot read " + path});
}

void UiDownLoadMng::uploadFile(Owner owner, const QString& url, const QByteArray& body, OnReply onReply)
{
    m_core.device.http.send(
        owner, {.url = url, .method = HttpMethod::Post, .body = body},
        onReply ? std::move(onReply) : [](const HttpReply&) {});
}

QString UiDownLoadMng::getDownUrl(const UrlOrCode& url, const QString& fileName) const
{
    // The variants compare by type as well as value, so the text "0" is a URL and not the code.
    if (url == UrlOrCode(0)) {
        const auto [name, suffix] = deelFileName(fileName);
        return m_imageService + "/prop?" + encodeForm({{"name", name}, {"suffix", suffix}});
    }
    if (url == UrlOrCode(1))
        return m_imageService + "/images/" + fileName;
    return std::visit([](const auto& value) { return asText(value); }, url);
}

std::pair<QString, QString> UiDownLoadMng::deelFileName(QString fileName)
{
    if (fileName.endsWith(QChar::Null))
        fileName.chop(1);
    // `hat.png` gives `hat` and `png`. The characters are counted and no dot is looked for; a name
    // of up to four characters leaves the first part empty.
    return {fileName.left(std::max<qsizetype>(0, fileName.size() - 4)), fileName.right(3)};
}

bool UiDownLoadMng::createPath(const QString& path)
{
    return files::mkdir(path.left(path.lastIndexOf(u'/') + 1));
}

void UiDownLoadMng::returnBack(const Callback& callback)
{
    if (callback)
        callback();
}

void UiDownLoadMng::fetch(Owner owner, const Job& job, Millis timeOut, std::function<void(bool)> ended)
{
    const auto onReply = [path = job.directory + job.fileName, ended](const HttpReply& reply) {
        // The tests stop at the first failure, so a reply that is no picture never overwrites the
        // file.
        ended(reply.ok() && files::getPicType(reply.body) && files::write(path, reply.body));
    };
    m_core.device.http.send(owner, {.url = getDownUrl(job.url, job.fileName), .timeOut = timeOut}, onReply);
}

} // namespace quorvel
