// The questions and answers of the help, one page to a topic, as "setting.getQuestion" answers them.
#pragma once

#include <QString>

#include <vector>

namespace question_pb {
class Question;
}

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

std::vector<FaqTopic> faqOf(const question_pb::Question& reply);

// "3.How do I..." for the third question.
QString numberedQuestion(int position, const QString& question);

} // namespace quorvel
