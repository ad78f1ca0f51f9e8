// The pictures of the first screen, kept painted in the writable folder between starts: a start that finds them
// paints none of them, and its first frame comes that much sooner. What it finds there is from outside: a picture is
// copied in whole or not at all, and only at the size that it was painted at, within the bound of one start.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>

#include <future>

namespace quorvel {

class KeptPictures {
public:
    // What one start keeps at most, and finds at most.
    static constexpr qsizetype mostBytes = 48 << 20;

    KeptPictures() = default;
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;
    // Waits for the pictures being written.
    ~KeptPictures();

    // From now until the first frame, finds and keeps the pictures of this edition in the folder. A set belongs to one
    // edition of the program and its resources: another edition finds nothing, and its own set replaces the old one.
    // The folder lies in the ground, the writable directory, and is made there anew when a link stands in its place.
    void open(const QString& ground, const QString& folder, const QString& edition);
    bool isOpen() const { return !m_folder.isEmpty(); }

    // The kept pixels of the texture's key, or a null image.
    QImage find(const QString& key) const;
    // A picture painted for the first frame, to be kept.
    void painted(const QString& key, const QImage& image);
    // The first frame is on the screen: what was painted for it is written in the background, and from now nothing
    // is found or kept.
    void firstFrameShown();
    // The same, writing nothing: no frame came in time.
    void close();

    // The whole first screen as this start showed it, which the next start of the same size puts up before anything
    // else is made: the picture of that size that an earlier start kept in the folder, whatever its edition, or a null
    // image. The folder lies in the ground, and a link on the way to it shows nothing.
    static QImage launchPicture(const QString& ground, const QString& folder, QSize pixels);
    // Whether the folder lacks the opened edition's launch picture of that size.
    bool lacksLaunchPicture(QSize pixels) const;
    // Written in the background, in place of every other edition's launch pictures; nothing else is removed.
    void keepLaunchPicture(const QImage& screen);

    // A key of pixels that are the same in every process of the program, which "image:" keys are not: those are
    // numbered afresh by each.
    static bool lasts(const QString& key) { return !key.isEmpty() && !key.contains(QLatin1String("image:")); }

private:
    QString pathOf(const QString& key) const;

    QString m_ground;
    QString m_folder;
    QString m_set;
    // The opened edition's launch picture, which outlasts the first frame.
    QString m_launchFolder;
    QString m_launchFile;
    // The files of the edition's set, each with the size that it was painted at.
    QHash<QString, QSize> m_found;
    QHash<QString, QImage> m_painted;
    qsizetype m_paintedBytes = 0;
    std::future<void> m_writing;
};

} // namespace quorvel
