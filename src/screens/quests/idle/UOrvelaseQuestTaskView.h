#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"

namespace Orvel {

class TaskDefinition;
class UIButton;
class UILabel;

/// One quest task as a line: what it asks and how far it is, in percent, or a done mark once complete. Its state
/// button completes the task. Nothing in the game places it.
class UOrvelaseQuestTaskView : public Engine::Component {
public:
    static constexpr std::string_view PERCENT_FORMAT = "{0} %";

    TaskDefinition* Task = nullptr;

    void DescribeFields(Engine::Fields& fields) override;

    void Show(TaskDefinition* task);
    virtual void SetupView();

protected:
    void OnDestroy() override;

private:
    void HandleStatePressed();

    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_ProgressLabel;
    Engine::Handle<Engine::Object> m_DoneIcon;
    Engine::Handle<UIButton> m_StateButton;
    Engine::Signal<>::ConnectionId m_StateListener = 0;
};

/// A quest view without data or behaviour.
class UIQuestView : public Engine::Component {};

} // namespace Orvel
