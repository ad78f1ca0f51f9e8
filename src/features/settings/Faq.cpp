/*
 * Turns the help's reply into topics of question and answer pairs with bounded texts, and puts the
 * number before a question for display.
 */
#include "features/settings/Faq.h"

#include "routes/Read.h"
#include "wire/question.pb.h"

namespace quorvel {

std::optional<Faq> Faq::decode(const Message& reply)
{
    Faq faq;
    std::vector<FaqTopic>& topics = faq.topics;
    for (const question_pb::Qlist& list : reply.qlist()) {
        FaqTopic topic{.tab = textOf(list.tab(), bound::title)};
        for (const question_pb::Qa& pair : list.qa()) {
            if (pair.has_q() && pair.has_a())
                topic.pairs.push_back({textOf(pair.q(), bound::title), textOf(pair.a(), bound::page)});
        }
        // A topic whose pairs were all dropped still keeps its tab and its place.
        topics.push_back(std::move(topic));
    }
    return faq;
}

QString numberedQuestion(int position, const QString& question)
{
    return QString::number(position) + '.' + question;
}

} // namespace quorvel
