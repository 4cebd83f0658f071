#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"

namespace Orvel {

class Block;
class Flowchart;

/// One step of a tutorial block. The block enters it; it does its work and continues, at once or once what it
/// waits for happens, which hands control to the next command of its block.
class Command : public Engine::Component {
public:
    /// The colour that marks the command's kind in lists of commands.
    static constexpr Engine::Color DEFAULT_BUTTON_COLOR{1, 1, 1, 1};

    /// Hands control to the next command; nothing when this command is not the one executing.
    void Continue();
    bool IsExecuting() const { return m_Executing; }

    /// A line saying what the command does, for reading a flowchart.
    virtual std::string GetSummary() const { return {}; }
    virtual Engine::Color GetButtonColor() const { return DEFAULT_BUTTON_COLOR; }

protected:
    /// Called when the block reaches the command.
    virtual void OnEnter() = 0;
    /// The flowchart the command belongs to, or null outside one.
    Flowchart* GetFlowchart() const;

private:
    friend class Block;
    Block* m_Block = nullptr;
    bool m_Executing = false;
};

/// A test a conditional command branches on.
class Condition : public Engine::Component {
public:
    static constexpr Engine::Color DEFAULT_BUTTON_COLOR{1, 1, 1, 1};

    virtual bool Evaluate() const = 0;
    /// Whether the condition's settings are complete.
    virtual bool HasNeededProperties() const { return true; }
    virtual Engine::Color GetButtonColor() const { return DEFAULT_BUTTON_COLOR; }
};

/// A named list of commands: the commands on the block's object, in their order there. Its name is its object's.
class Block : public Engine::Component {
public:
    /// Runs the commands from the first; a block that is running starts over.
    void Execute();
    /// Stops the block; the executing command is left where it stands and may no longer continue.
    void Stop();
    bool IsExecuting() const { return m_Running; }
    const std::string& BlockName() const;
    const std::vector<Engine::Handle<Command>>& Commands() const { return m_Commands; }

protected:
    void OnCreate() override;

private:
    friend class Command;
    void CommandContinued(Command& command);
    void RunFrom(std::size_t index);

    std::vector<Engine::Handle<Command>> m_Commands;
    std::size_t m_Index = 0;
    /// Counts the runs, so that a loop in progress notices that its block was stopped or started over.
    unsigned m_Run = 0;
    bool m_Running = false;
    bool m_Entering = false;
    bool m_ContinuedWhileEntering = false;
};

/// A tutorial script: blocks of commands on the child objects of the flowchart's object, whose name is the
/// flowchart's. `StartBlock` runs on the flowchart's first frame.
class Flowchart : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    const std::string& FlowchartName() const;
    /// The block of that name, or null.
    Block* FindBlock(std::string_view name) const;
    /// Runs the block of that name; false, with an error, when there is none.
    bool ExecuteBlock(std::string_view name);
    /// Stops every running block.
    void StopAllBlocks();
    bool HasExecutingBlocks() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::string StartBlock = "Start";
};

/// Runs another block: in place of the rest of its own, or, with `ContinueAfterCall`, beside it.
class CallBlockCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override { return TargetBlock; }
    const std::string& Target() const { return TargetBlock; }

protected:
    void OnEnter() override;

private:
    std::string TargetBlock;
    bool ContinueAfterCall = false;
};

/// Branches on a condition: runs `Then` when it holds, else `Else`, each in place of the rest of its block; with
/// no block named for the outcome, it continues.
class IfCommand : public Command {
public:
    void DescribeFields(Engine::Fields& fields) override;
    std::string GetSummary() const override;
    const std::string& ThenBlock() const { return Then; }
    const std::string& ElseBlock() const { return Else; }

protected:
    void OnEnter() override;

private:
    Engine::Handle<Orvel::Condition> ConditionToTest;
    std::string Then;
    std::string Else;
};

} // namespace Orvel
