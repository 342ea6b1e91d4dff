// Answers every message box for a test and keeps what was asked: OK, or for a
// question the answers queued in Answers (No when none is left).
#pragma once

#include "MessageBox.h"

#include <QList>
#include <QObject>

#include <deque>
#include <optional>

class MessageRecorder
{
public:
    MessageRecorder()
    {
        tervalo::SetMessageHandler([this](const tervalo::MessageRequest &request) {
            Messages.append(request);
            if (request.Buttons != tervalo::MessageButtons::YesNo)
                return tervalo::MessageAnswer::Ok;
            if (Answers.empty())
                return tervalo::MessageAnswer::No;
            const tervalo::MessageAnswer answer = Answers.front();
            Answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() { tervalo::SetMessageHandler({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<tervalo::MessageRequest> Messages;
    std::deque<tervalo::MessageAnswer> Answers;
};

// A test class each of whose test functions runs with its message boxes
// answered and recorded in m_recorder.
class MessageRecordingTest : public QObject
{
    Q_OBJECT

protected:
    std::optional<MessageRecorder> m_recorder;

private slots:
    void init() { m_recorder.emplace(); }
    void cleanup() { m_recorder.reset(); }
};
