#include "stage/WebPage.h"

#include "stage/Stage.h"
#include "stage/quick/NodeState.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace quorvel {
namespace {

// Once the page has gone, the program has this long to end its engine before it is ended.
constexpr int endingTime = 3000;
// Where no window can lie over the game's, the page's picture is drawn in its place, this often.
constexpr int pictureGap = 50;

bool windowsCanOverlap()
{
    return QGuiApplication::platformName() != "offscreen";
}

// The pictures of the pages that are drawn in their places, by page. Nothing of them is cached: each goes with its
// page.
class PagePictures : public QQuickImageProvider {
public:
    static constexpr const char* name = "webpage";

    PagePictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        const QImage image = m_pictures.value(id.section(u'/', 0, 0));
        if (size)
            *size = image.size();
        return image;
    }

    static PagePictures& of(QQmlEngine& engine)
    {
        if (!engine.imageProvider(name))
            engine.addImageProvider(name, new PagePictures);
        return *static_cast<PagePictures*>(engine.imageProvider(name));
    }

    // Asked for on this thread, as the page's picture is not loaded in the background.
    void set(const QString& page, const QImage& image) { m_pictures[page] = image; }
    void forget(const QString& page) { m_pictures.remove(page); }

private:
    QHash<QString, QImage> m_pictures;
};

// The page program of one page: started by the first load, placed over the page's node wherever the node and the
// window go, and ended with the node.
class PageProgram : public QObject {
    Q_OBJECT

public:
    explicit PageProgram(QQuickItem& place) : QObject(&place), m_place(place), m_engine(qmlEngine(&place))
    {
        connect(&place, SIGNAL(tapped(double, double)), this, SLOT(tapped(double, double)));
        for (const char* change : {SIGNAL(xChanged()), SIGNAL(yChanged()), SIGNAL(widthChanged()),
                                   SIGNAL(heightChanged()), SIGNAL(visibleChanged())})
            connect(&place, change, this, SLOT(replace()));
    }

    ~PageProgram() override
    {
        // The place is going: only what was kept of it is used here.
        if (m_engine && m_engine->imageProvider(PagePictures::name))
            PagePictures::of(*m_engine).forget(pageId());
        if (!m_process)
            return;
        // Its input ends, and so does the page. The process object stays until the program has gone.
        m_process->disconnect(this);
        m_process->closeWriteChannel();
        QTimer::singleShot(endingTime, m_process, [process = m_process] { process->kill(); });
        connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
        m_process->setParent(nullptr);
    }

    WebPage::LoadListener listener;
    QUrl url;
    bool loading = false;
    QImage picture;

    void load(const QUrl& address, const PageOrigins& origins)
    {
        if (!m_process)
            start(origins);
        url = address;
        loading = true;
        send("open " + address.toEncoded());
    }

    void askPicture()
    {
        if (m_process && !std::exchange(m_pictureAsked, true))
            send("picture");
    }

    qint64 processId() const { return m_process ? m_process->processId() : 0; }

private Q_SLOTS:
    void tapped(double x, double y)
    {
        const QQuickWindow* window = m_place.window();
        const double scale = m_place.width() > 0 ? mappedArea().width() / m_place.width() : 1;
        if (window && m_process)
            send("tap " + QByteArray::number(x * scale) + ' ' + QByteArray::number(y * scale));
    }

    void replace()
    {
        // Once for every change that came together.
        if (!std::exchange(m_placing, true))
            QTimer::singleShot(0, this, [this] {
                m_placing = false;
                place();
            });
    }

private:
    void start(const PageOrigins& origins)
    {
        m_process = new QProcess(this);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(m_process, &QProcess::readyReadStandardOutput, this, &PageProgram::read);
        connect(m_process, &QProcess::finished, this, [this] { report(url, WebPage::Load::Ended); });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                qWarning("The web page program could not start");
                report(url, WebPage::Load::Ended);
            }
        });
        // The address may carry the player's token, so it goes through the pipe and never on the command line.
        m_process->start(QGuiApplication::applicationDirPath() + "/quorvel-webpage", {});
        // Before anything else: the program starts its engine with them.
        for (const QString& origin : origins.list())
            send("origin " + origin.toUtf8());
        if (QQuickWindow* window = m_place.window()) {
            send("parent " + QByteArray::number(qulonglong(window->winId())));
            for (const char* change :
                 {SIGNAL(xChanged(int)), SIGNAL(yChanged(int)), SIGNAL(widthChanged(int)), SIGNAL(heightChanged(int))})
                connect(window, change, this, SLOT(replace()));
        }
        place();
        if (!windowsCanOverlap())
            askPicture();
    }

    QRectF mappedArea() const { return m_place.mapRectToScene(QRectF(0, 0, m_place.width(), m_place.height())); }

    void place()
    {
        const QQuickWindow* window = m_place.window();
        if (!m_process || !window)
            return;
        const QRectF area = mappedArea();
        const QPoint topLeft = window->mapToGlobal(area.topLeft().toPoint());
        const QRect shown = m_place.isVisible() ? QRect(topLeft, area.size().toSize()) : QRect();
        send("place " + QByteArray::number(shown.x()) + ' ' + QByteArray::number(shown.y()) + ' ' +
             QByteArray::number(shown.width()) + ' ' + QByteArray::number(shown.height()));
    }

    void send(const QByteArray& line) const { m_process->write(line + "\n"); }

    void read()
    {
        while (m_process && m_process->canReadLine()) {
            const QByteArray line = m_process->readLine().trimmed();
            const QList<QByteArray> words = line.split(' ');
            if (words[0] == "load" && words.size() == 3) {
                const int status = words[1].toInt();
                if (status < 0 || status > int(WebPage::Load::Failed))
                    continue;
                url = QUrl::fromEncoded(words[2]);
                loading = status == int(WebPage::Load::Started);
                report(url, WebPage::Load(status));
            } else if (words[0] == "refused" && words.size() == 2) {
                report(QUrl::fromEncoded(words[1]), WebPage::Load::Refused);
            } else if (words[0] == "close") {
                report(url, WebPage::Load::Ended);
            } else if (words[0] == "picture" && words.size() == 2) {
                m_pictureAsked = false;
                picture = QImage::fromData(QByteArray::fromBase64(words[1]), "PNG");
                showPicture();
            }
        }
    }

    QString pageId() const { return QString::number(quintptr(this), 16); }

    void showPicture()
    {
        if (windowsCanOverlap() || !m_engine)
            return;
        if (picture.width() > 1 && picture != m_shown) {
            m_shown = picture;
            PagePictures::of(*m_engine).set(pageId(), picture);
            m_place.setProperty("shot", QString("image://%1/%2/%3").arg(PagePictures::name, pageId()).arg(++m_shots));
        }
        QTimer::singleShot(pictureGap, this, [this] { askPicture(); });
    }

    // The listener may remove the page, and this with it.
    void report(const QUrl& address, WebPage::Load load) const
    {
        if (const WebPage::LoadListener heard = listener)
            heard(address, load);
    }

    QQuickItem& m_place;
    QPointer<QQmlEngine> m_engine;
    QImage m_shown;
    int m_shots = 0;
    QProcess* m_process = nullptr;
    bool m_placing = false;
    bool m_pictureAsked = false;
};

PageProgram* programOf(const Node& page)
{
    return page ? page.state()->item.findChild<PageProgram*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

WebPage WebPage::make(Stage& stage, Size size)
{
    const WebPage page(stage.load("WebPage", {{"width", size.width()}, {"height", size.height()}}).state());
    new PageProgram(page.state()->item);
    page.setPosition(0, 0);
    return page;
}

QUrl WebPage::url() const
{
    const PageProgram* program = programOf(*this);
    return program ? program->url : QUrl();
}

bool WebPage::isLoading() const
{
    const PageProgram* program = programOf(*this);
    return program && program->loading;
}

void WebPage::load(const QUrl& address, const PageOrigins& origins) const
{
    if (PageProgram* program = programOf(*this))
        program->load(address, origins);
}

void WebPage::onLoad(LoadListener listener) const
{
    if (PageProgram* program = programOf(*this))
        program->listener = std::move(listener);
}

QImage WebPage::picture() const
{
    PageProgram* program = programOf(*this);
    if (!program)
        return {};
    program->askPicture();
    return program->picture;
}

qint64 WebPage::processId() const
{
    const PageProgram* program = programOf(*this);
    return program ? program->processId() : 0;
}

} // namespace quorvel

#include "WebPage.moc"
