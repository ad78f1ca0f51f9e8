/*
 * Runs a quiz from a queue of questions: the front one is shown, its answer is sent, and the queue
 * moves on once the mark's animation has played. m_state holds the number of options shown, or 0
 * when the quiz is over, and so decides which panel is read and what the button does. An answer
 * without a reply is settled by reading the questions again, and they replace the queue if the
 * answered one is gone. The quiz ends when a reply says so or the queue is empty, with the result
 * of the last answer if there is one.
 */
#include "features/tasks/DailyRaceLayer.h"
#include "routes/Read.h"

#include "base/MarkupFill.h"
#include "services/Services.h"
#include "stage/Animation.h"
#include "ui/RichLabel.h"
#include "wire/Commands.h"

#include <QFile>

namespace quorvel {
namespace {

const QString letters = "ABC";
const Point animationPlace{640, 360};
constexpr int animationZ = 100;
const Point resultPlace{339, 270};
const Point allWrongPlace{350, 240};
const Point tryTomorrowPlace{350, 210};
// The result wraps inside the frame, 10 points from each side.
const QString resultDefaults = "<default color=#dca18d align=center size=30 width=660/>";
const QColor resultInk{0xdc, 0xa1, 0x8d};
constexpr int resultSize = 30;

} // namespace

std::optional<QuizQuestion> QuizQuestion::decode(const Json& row)
{
    // Both texts are required, so a row without one is no question at all and listOf leaves it
    // out.
    const QString id = textOf(row["id"], idLimit);
    const QString question = textOf(row["question"], textLimit);
    if (id.isEmpty() || question.isEmpty())
        return std::nullopt;
    QuizQuestion quiz{.id = id, .question = question};
    for (const QString& option : {QString("a"), QString("b"), QString("c")}) {
        // An empty a or b still takes its place: positions must keep matching the letters sent as
        // the answer, and options and pictured must stay equally long.
        const QString value = textOf(row["option" + option], textLimit);
        // The third is left empty for a question of two.
        if (option == "c" && value.isEmpty())
            break;
        quiz.options.append(value);
        quiz.pictured.push_back(row[option + "type"].text("0") != "0");
    }
    return quiz;
}

std::vector<QuizQuestion> QuizQuestion::listOf(const Json& data)
{
    std::vector<QuizQuestion> list;
    for (const Json& row : data.items()) {
        // One unreadable row costs only itself; the rest of the list still counts, in the order
        // given.
        if (auto question = decode(row))
            list.push_back(std::move(*question));
    }
    return list;
}

std::optional<QuizQuestions> QuizQuestions::decode(const Json& data)
{
    if (!data.isArray())
        return std::nullopt;
    return QuizQuestions{QuizQuestion::listOf(data)};
}

std::optional<QuizAnswer> QuizAnswer::decode(const Json& data)
{
    if (!data.isObject())
        return std::nullopt;
    const Json over = data["status"];
    // The end may come as a boolean or as the number 1. Counts below 0 are raised to 0.
    return QuizAnswer{.right = data["result"].intOr(0) != 0,
                      .over = over.value().toBool() || over.intOr(0) == 1,
                      .rights = std::max(data["right"].intOr(0), 0),
                      .won = std::max<Chips>(data["num"].integerOr(0), 0)};
}

DailyRaceLayer::DailyRaceLayer(Services& services) : Dialog(services, "DailyRace"), m_services(services)
{
    for (const Node& panel : {m_panel2, m_panel3}) {
        panel.hide();
        const int count = panel == m_panel2 ? 2 : 3;
        for (int option = 1; option <= count; ++option) {
            // Only a box being checked is acted on, so clearing the others in selectOnly cannot
            // select one of them.
            panel.find<CheckBox>(QString("CheckBox_%1").arg(option)).onToggled([this, panel, option](bool checked) {
                if (checked)
                    selectOnly(panel, option);
            });
        }
    }
    find("Text_question").hide();
    m_services.ui.onClick(find("Button_sure"), [this] { answer(); });
    find("Panel_mask").onTap([this] { clearDialog(); });
}

void DailyRaceLayer::onShow()
{
    m_request.read<QuizQuestions>(CMD::NOVICE_GET_QA_LIST, Query("novice.getqaList"),
                                  [this](const QuizQuestions& questions) {
                                      // The reply replaces the queue, so a dialog shown again does
                                      // not ask old questions twice.
                                      m_questions.assign(questions.list.begin(), questions.list.end());
                                      updateQuestion();
                                  },
                                  {.whenDown = WhenDown::Toast, .overlay = true});
}

Node DailyRaceLayer::panel() const
{
    // The over state also yields m_panel2, so m_state has to be set before this is called for a
    // new question.
    return m_state == threeOptions ? m_panel3 : m_panel2;
}

void DailyRaceLayer::selectOnly(const Node& panel, int option) const
{
    const int count = panel == m_panel2 ? 2 : 3;
    for (int other = 1; other <= count; ++other)
        panel.find<CheckBox>(QString("CheckBox_%1").arg(other)).setChecked(other == option);
}

std::optional<int> DailyRaceLayer::selected() const
{
    const Node shown = panel();
    const int count = m_state == threeOptions ? 3 : 2;
    // Options count from 1 here, while the lists of a question count from 0. No checked box gives
    // nothing, and answer then sends nothing.
    for (int option = 1; option <= count; ++option) {
        if (shown.find<CheckBox>(QString("CheckBox_%1").arg(option)).isChecked())
            return option;
    }
    return std::nullopt;
}

void DailyRaceLayer::updateQuestion()
{
    // Gives up the overlay holds of the previous question, whose pictures may not all have
    // arrived.
    m_pictures.clear();
    // No question left is the end of the quiz, also when the server never said so.
    if (m_questions.empty() && m_last)
        return showResult(m_last->rights, m_last->won);
    if (m_questions.empty())
        return showDone();
    const QuizQuestion& question = m_questions.front();
    // This comes before panel() below, which picks the panel by it.
    m_state = question.options.size() >= 3 ? threeOptions : twoOptions;
    const Label text = find<Label>("Text_question");
    text.setText(question.question);
    text.show();
    m_panel2.setVisible(m_state == twoOptions);
    m_panel3.setVisible(m_state == threeOptions);
    const Node shown = panel();
    for (int option = 1; option <= int(question.options.size()) && option <= 3; ++option) {
        const CheckBox box = shown.find<CheckBox>(QString("CheckBox_%1").arg(option));
        // The panels are reused from question to question, so the last choice has to be wiped or
        // it could be sent for this one.
        box.setChecked(false);
        box.setEnabled(true);
        showOption(shown, option, question);
    }
}

void DailyRaceLayer::showOption(const Node& panel, int option, const QuizQuestion& question)
{
    const Label text = panel.find<Label>(QString("Text_%1").arg(option));
    const Picture picture = panel.find<Picture>(QString("Image_%1").arg(option));
    const QString value = question.options[option - 1];
    if (!question.pictured[option - 1]) {
        text.setText(value);
        text.show();
        picture.hide();
        return;
    }
    // Both stay hidden until the download calls back, so neither the text nor the picture of the
    // question before shows meanwhile.
    text.hide();
    picture.hide();
    const QString url = m_services.addresses().cdn + value;
    // Always fetched anew: a question's picture may change under the same name.
    QFile::remove(m_services.heads.loader.cachePathOf(url));
    m_pictures.push_back(m_services.ui.holdOverlay());
    // An index is kept, not a reference, because a later push_back can move the holds. After a
    // clear it may lie past the end, hence the check in the callback.
    const size_t share = m_pictures.size() - 1;
    m_services.heads.download(url, picture, {}, owner().guard([this, picture, share] {
        picture.show();
        if (share < m_pictures.size())
            m_pictures[share].release();
    }));
}

void DailyRaceLayer::answer()
{
    // Nothing more until the mark of the last answer has played.
    if (layout().findIfAny("answerMark"))
        return;
    // After the end the same button closes the dialog; this stands before the choice is read, as
    // there is no question left to choose for.
    if (m_state == over)
        return clearDialog();
    const auto option = selected();
    if (!option || m_questions.empty())
        return;
    const QString id = m_questions.front().id;
    // The id travels with the answer because it is what askWhetherAnswered looks for if the reply
    // is lost. Option 2 takes the letter at position 1, so "B" is sent.
    m_unsettled.send(id, [&] {
        return m_request.change<QuizAnswer>(
            CMD::NOVICE_CHECK_ANSWER,
            Query("novice.checkAnswer").add("id", id).add("answer", letters.mid(*option - 1, 1)),
            [this](const QuizAnswer& answer) {
                m_unsettled.answered();
                onAnswer(answer);
            },
            {.hold = find("Button_sure"), .overlay = true, .onFailure = m_unsettled.unanswered()});
    });
}

void DailyRaceLayer::askWhetherAnswered(const QString& id, std::function<void(bool went)> told)
{
    m_request.read<QuizQuestions>(CMD::NOVICE_GET_QA_LIST, Query("novice.getqaList"),
                                  [this, id, told = std::move(told)](const QuizQuestions& questions) {
                                      // The answer went if its question is missing from the fresh
                                      // list; a question still listed was not answered, and told
                                      // gets false.
                                      const bool went = std::ranges::find(questions.list, id, &QuizQuestion::id) ==
                                                        questions.list.end();
                                      // Still asked, the question stays as the player left it, choice and all.
                                      if (went) {
                                          m_questions.assign(questions.list.begin(), questions.list.end());
                                          updateQuestion();
                                      }
                                      told(went);
                                  });
}

void DailyRaceLayer::onAnswer(const QuizAnswer& answer)
{
    // Kept for updateQuestion, which shows these totals if the queue runs out before any reply
    // says the quiz is over.
    m_last = answer;
    const auto mark = layout().add<Animation>(answer.right ? "fla_hw_dui" : "fla_hw_cuo");
    // answer() looks for this name and ignores the button while the mark is there.
    mark.setName("answerMark");
    mark.setPosition(animationPlace);
    mark.setZOrder(animationZ);
    // The answer is copied into the callback, which runs after this method has returned. The
    // question is popped only then, so it stays visible under the mark.
    mark.playOnceAndRemove(answer.right ? "biaoqian_hw_dadui" : "biaoqian_hw_dacuo", owner().guard([this, answer] {
        if (!m_questions.empty())
            m_questions.pop_front();
        if (answer.over)
            showResult(answer.rights, answer.won);
        else
            updateQuestion();
    }));
}

void DailyRaceLayer::end()
{
    m_state = over;
    m_panel2.hide();
    m_panel3.hide();
    find("Text_question").hide();
    // Lines of an earlier ending are removed first, so a second ending does not write over them.
    for (const char* name : {"txtResult", "txtAllWrong", "txtTomorrow", "txtDone"}) {
        if (const Node old = m_frame.findIfAny(name))
            old.remove();
    }
}

void DailyRaceLayer::showDone()
{
    end();
    addLine("txtDone", m_services.texts("daily_race_over"), allWrongPlace);
}

void DailyRaceLayer::addLine(const char* name, const QString& text, Point place)
{
    const Label label = m_frame.add<Label>(text, resultSize, resultInk);
    label.setName(name);
    label.setFitWidth(m_frame.width() - 40);
    label.setAnchor(anchor::centre);
    label.setPosition(place);
}

void DailyRaceLayer::showResult(int rights, Chips won)
{
    end();
    const UserInfo& user = m_services.userInfo;
    // With trainDays 7, registerDays 5 gives 6 < 7 and tomorrow is mentioned; 6 gives 7 < 7 and it
    // is not.
    const bool anotherDay = user.registerDays + 1 < user.trainDays;
    if (rights >= 1) {
        const bool english = m_services.config.language == Language::English;
        // Only English takes the plural ending: one right answer that won 500 chips adds the "s"
        // to the chip word alone.
        const QString question = m_services.texts("txt_question") + (english && rights > 1 ? "s" : "");
        const QString chips = m_services.texts("txt_chip") + (english && won > 1 ? "s" : "");
        QString markup = resultDefaults + m_services.texts.markup("answer_questions_result", rights, question,
                                                                  m_services.formats.number_format(won), chips);
        // This text is joined to markup, so it is escaped to keep its characters from being read
        // as tags.
        if (anotherDay)
            markup += "\n" + escapeMarkup(m_services.texts("challenge_it_tomorrow"));
        const auto result = m_frame.add<RichLabel>(m_services.stage, markup);
        result->setName("txtResult");
        result->setAnchor(anchor::top);
        result->setPosition(resultPlace);
        return;
    }
    // Reached only with no right answer, since the branch above returns.
    addLine("txtAllWrong", m_services.texts("answers_all_wrong"), allWrongPlace);
    if (anotherDay)
        addLine("txtTomorrow", m_services.texts("try_hard_tomorrow"), tryTomorrowPlace);
}

} // namespace quorvel
