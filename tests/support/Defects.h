// Turns every Qt warning and error (QML warnings; a missing node, picture, sound or text key) into a test failure.
#pragma once

#include <QStringList>

namespace quorvel {

void failTestsOnDefects();

// While one of these lives, defects whose text contains the fragment are collected in place of failing the test.
// The test fails if there was none.
class ExpectedDefect {
public:
    explicit ExpectedDefect(QString fragment);
    ~ExpectedDefect();
    Q_DISABLE_COPY_MOVE(ExpectedDefect)

    bool collect(const QString& message);
    const QStringList& messages() const { return m_messages; }

private:
    QString m_fragment;
    QStringList m_messages;
};

} // namespace quorvel
