// The questions and answers of the help, one page to a topic, as "setting.getQuestion" answers them.
#pragma once

#include "wire/question.pb.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel {

struct FaqPair {
    QString wen;
    QString da;
};

struct FaqTopic {
    QString tab;
    // A pair comes only with both its question and its answer.
    std::vector<FaqPair> pairs;
};

// The reply as the help reads it: the topics, each with the pairs that have both their question and their answer.
struct Faq {
    using Message = question_pb::Question;
    std::vector<FaqTopic> topics;

    static std::optional<Faq> decode(const Message& reply);
};

// "3.How do I..." for the third question.
QString numberedQuestion(int position, const QString& question);

} // namespace quorvel
