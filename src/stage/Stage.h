// The window, the running scene, and everything that nodes are made from.
#pragma once

#include "base/Clock.h"
#include "base/Signal.h"
#include "stage/Gallery.h"
#include "stage/View.h"

class QWindow;

namespace quorvel {

class Backstage;
class Launch;

class Stage {
public:
    // In the launch's window when there is one, with its picture until the first scene.
    Stage(Clock& clock, Resources& resources, QSize frame, Launch* launch = nullptr);
    ~Stage();

    Clock& clock() const { return m_clock; }
    Gallery& gallery() { return m_gallery; }
    QWindow& window() const;
    const ScreenFit& fit() const;
    Size visibleSize() const { return fit().visible; }

    // Where the captions of layouts and pictures come from. `retranslate` after the language has changed.
    void setTranslator(Owner owner, Gallery::Translator translator);
    QString translate(const QString& key) const;
    void retranslate();

    // A new copy of a compiled-in layout, by the stem of its file name, not yet added anywhere.
    Node load(const QString& stem, const QVariantMap& properties = {});
    // Compiles a layout ahead of its first use.
    bool preload(const QString& stem);

    Weak<Scene> runningScene() const { return m_scene; }
    // The old scene has exited and the new one entered before this returns; the old one is deleted late.
    void replaceScene(const Weak<Scene>& scene);
    template <std::derived_from<Scene> T, class... Arguments>
    Weak<T> show(Arguments&&... arguments)
    {
        const auto scene = View::create<T>(std::forward<Arguments>(arguments)...);
        replaceScene(scene);
        return scene;
    }
    // Ends every node and deletes its view now. Not to be called from a view's own callback.
    void clear();

    // Until the first frame, or for as long as that takes at most, pictures painted for it are kept in the folder for
    // the next start of the same edition, and those that an earlier start kept are not painted again. The folder lies
    // in the ground, the writable directory.
    void keepFirstPictures(const QString& ground, const QString& folder, const QString& edition, Millis patience);

    // Gives back the pictures kept only for later, as the game does in the background: those on show stay.
    void forgetUnusedPictures();

    // The screen with only these nodes drawn, or with all when none is given. Its size in points is the visible size.
    QImage capture(const std::vector<Node>& nodes = {});

    Signal<> resized;
    Signal<> sceneChanged;
    // A picture has reached the screen.
    Signal<> frameShown;
    // Before the running scene's `onBackKey`.
    Signal<> backKey;
    // Asked first: true when it has taken the back key, which then goes no further.
    std::function<bool()> takesBackKey;
    Signal<> enteredForeground;

    Backstage& backstage() const { return *m_backstage; }

private:
    Clock& m_clock;
    Gallery m_gallery;
    Owner m_translatorOwner;
    Gallery::Translator m_translator;
    Weak<Scene> m_scene;
    std::unique_ptr<Backstage> m_backstage;
    Lifetime m_keeping;
};

} // namespace quorvel
