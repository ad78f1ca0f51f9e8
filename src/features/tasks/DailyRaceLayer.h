// The daily quiz of a newcomer: questions of two or three answers, one at a time, and at the end the chips won.
#pragma once

#include "services/Unsettled.h"
#include "services/Waiting.h"
#include "stage/Widgets.h"
#include "ui/Dialog.h"

#include <deque>

namespace quorvel {

struct QuizQuestion {
    static constexpr qsizetype idLimit = 40;
    static constexpr qsizetype textLimit = 500;

    QString id;
    QString question;
    // Two, or three when the third is given.
    QStringList options;
    // Per option: true when it is a picture under the image base, else a text.
    std::vector<bool> pictured;

    bool operator==(const QuizQuestion&) const = default;
    // Nothing without an id or a question.
    static std::optional<QuizQuestion> decode(const Json& row);
    static std::vector<QuizQuestion> listOf(const Json& data);
};

// The day's questions, those that read; nothing for a reply whose data is no list.
struct QuizQuestions {
    std::vector<QuizQuestion> list;

    bool operator==(const QuizQuestions&) const = default;
    static std::optional<QuizQuestions> decode(const Json& data);
};

struct QuizAnswer {
    bool right = false;
    // The quiz is over.
    bool over = false;
    int rights = 0;
    Chips won = 0;

    bool operator==(const QuizAnswer&) const = default;
    static std::optional<QuizAnswer> decode(const Json& data);
};

class DailyRaceLayer final : public Dialog {
public:
    // 0 the quiz is over, and the button closes it; 2 or 3 the options of the question shown.
    enum State { over = 0, twoOptions = 2, threeOptions = 3 };

    explicit DailyRaceLayer(Services& services);

    void onShow();
    bool isKeptWhenClosed() const override { return false; }
    State state() const { return m_state; }

private:
    void updateQuestion();
    void showOption(const Node& panel, int option, const QuizQuestion& question);
    void selectOnly(const Node& panel, int option) const;
    std::optional<int> selected() const;
    void answer();
    void onAnswer(const QuizAnswer& answer);
    // An answer whose reply never came went if its question, read after it, is no longer asked.
    void askWhetherAnswered(const QString& id, std::function<void(bool went)> told);
    // Hides the question: the button now closes the quiz.
    void end();
    void showResult(int rights, Chips won);
    // Nothing was left to ask.
    void showDone();
    void addLine(const char* name, const QString& text, Point place);
    Node panel() const;

    Services& m_services;
    Node m_frame = find("Image_bg");
    Node m_panel2 = find("Panel_2");
    Node m_panel3 = find("Panel_3");
    State m_state = over;
    std::deque<QuizQuestion> m_questions;
    // From an answer's send to the end of its animation.
    std::optional<QuizAnswer> m_last;
    // The answer on its way (its question's id), and one that ended without its reply: no question is answered again
    // until the questions, read afresh, say whether it was; the quiz then goes on from what they hold.
    Unsettled<QString> m_unsettled{m_services, this,
                                   [this](const QString& id, auto told) { askWhetherAnswered(id, std::move(told)); },
                                   [](const QString&, bool) {}};
    std::vector<OverlayHold> m_pictures;
    Waiting m_request{m_services, *this};
};

} // namespace quorvel
