/*
 * Runs tutorial scripts as blocks of commands. Starting a block walks its commands in component
 * order: one that continues during its own entry lets the loop go on, while one that waits leaves
 * the block parked at its index until Continue() resumes it from the next. A run counter lets a
 * loop tell, once an entry returns, that its block was stopped or restarted meanwhile. The
 * flowchart finds blocks by object name beneath its own object, and the call and if commands use
 * that look-up to jump. A block must have gathered its commands before it is executed.
 */
#include "shell/tutorials/Flowchart.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"

namespace Orvel {

void Command::Continue() {
    if (!m_Executing || m_Block == nullptr) {
        return;
    }
    // Cleared before the block moves on: the rest of the run may come back to this same command,
    // and clearing it afterwards would wipe out that new turn.
    m_Executing = false;
    m_Block->CommandContinued(*this);
}

Flowchart* Command::GetFlowchart() const {
    return GetObject().GetComponentInParent<Flowchart>();
}

void Block::OnCreate() {
    m_Commands.clear();
    for (std::size_t i = 0; i < GetObject().ComponentCount(); ++i) {
        if (auto* command = dynamic_cast<Command*>(&GetObject().ComponentAt(i))) {
            command->m_Block = this;
            m_Commands.emplace_back(*command);
        }
    }
}

const std::string& Block::BlockName() const {
    return GetObject().Name();
}

void Block::Execute() {
    // Changes the run number, so a loop of this block still on the call stack returns instead of
    // carrying on beside the new run.
    Stop();
    m_Running = true;
    RunFrom(0);
}

void Block::Stop() {
    if (m_Running && m_Index < m_Commands.size()) {
        if (Command* command = m_Commands[m_Index].Get()) {
            command->m_Executing = false;
        }
    }
    m_Running = false;
    m_Entering = false;
    ++m_Run;
}

void Block::CommandContinued(Command& command) {
    (void)command;
    if (m_Entering) {
        // The command continued inside its own entry: the loop below moves on, keeping the stack flat.
        m_ContinuedWhileEntering = true;
        return;
    }
    // With three commands and a wait at index 1, this resumes at 2; once that one has continued,
    // m_Index reaches 3 and the block is idle.
    RunFrom(m_Index + 1);
}

void Block::RunFrom(std::size_t index) {
    // Entering a command may destroy this block. The handle is therefore asked first after each
    // entry, before a member is read, and the run number is kept in a local.
    const Engine::Handle<Block> self(*this);
    const unsigned run = m_Run;
    for (m_Index = index; m_Index < m_Commands.size(); ++m_Index) {
        Command* command = m_Commands[m_Index].Get();
        if (command == nullptr || !command->IsEnabled()) {
            continue;
        }
        command->m_Executing = true;
        m_Entering = true;
        m_ContinuedWhileEntering = false;
        command->OnEnter();
        if (self.Get() == nullptr || !m_Running || m_Run != run) {
            return; // the command stopped this block or ran another in its place
        }
        // Reached only by the run that is still current; after a restart the flag belongs to the
        // newer run and must not be touched here.
        m_Entering = false;
        if (!m_ContinuedWhileEntering) {
            return; // it waits; its continue resumes the block
        }
    }
    m_Running = false;
}

void Flowchart::DescribeFields(Engine::Fields& fields) {
    fields.Optional("StartBlock", StartBlock);
}

const std::string& Flowchart::FlowchartName() const {
    return GetObject().Name();
}

Block* Flowchart::FindBlock(std::string_view name) const {
    std::vector<Block*> blocks;
    GetObject().GetComponentsInChildren(blocks, true);
    for (Block* block : blocks) {
        if (block->BlockName() == name) {
            return block;
        }
    }
    return nullptr;
}

bool Flowchart::ExecuteBlock(std::string_view name) {
    Block* block = FindBlock(name);
    if (block == nullptr) {
        Log::Error("Flowchart {} has no block named {}", FlowchartName(), name);
        return false;
    }
    block->Execute();
    return true;
}

void Flowchart::StopAllBlocks() {
    std::vector<Block*> blocks;
    GetObject().GetComponentsInChildren(blocks, true);
    for (Block* block : blocks) {
        block->Stop();
    }
}

bool Flowchart::HasExecutingBlocks() const {
    std::vector<Block*> blocks;
    GetObject().GetComponentsInChildren(blocks, true);
    for (Block* block : blocks) {
        if (block->IsExecuting()) {
            return true;
        }
    }
    return false;
}

void Flowchart::OnCreate() {
    // Every block named by a jump must exist: a misspelt name would end a tutorial silently halfway.
    std::vector<CallBlockCommand*> calls;
    // The check compares object names only, so it does not depend on the blocks having gathered
    // their commands. Empty names pass, since they mean no start block or, in a branch, simply
    // going on.
    GetObject().GetComponentsInChildren(calls, true);
    std::vector<IfCommand*> branches;
    GetObject().GetComponentsInChildren(branches, true);
    auto check = [this](std::string_view name) {
        if (!name.empty() && FindBlock(name) == nullptr) {
            Log::Error("Flowchart {} names no block {}", FlowchartName(), name);
        }
    };
    check(StartBlock);
    for (CallBlockCommand* call : calls) {
        check(call->Target());
    }
    for (IfCommand* branch : branches) {
        check(branch->ThenBlock());
        check(branch->ElseBlock());
    }
}

void Flowchart::OnStart() {
    if (!StartBlock.empty()) {
        ExecuteBlock(StartBlock);
    }
}

void CallBlockCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("TargetBlock", TargetBlock);
    fields.Optional("ContinueAfterCall", ContinueAfterCall);
}

void CallBlockCommand::OnEnter() {
    Flowchart* flowchart = GetFlowchart();
    if (flowchart == nullptr) {
        return;
    }
    Block* target = flowchart->FindBlock(TargetBlock);
    if (target == nullptr) {
        Log::Error("Flowchart {} has no block named {}", flowchart->FlowchartName(), TargetBlock);
        return;
    }
    Block* own = GetObject().GetComponent<Block>();
    // The target runs up to its first waiting command before this block goes on. A block that
    // calls itself cannot run beside itself, so that case falls through to a restart.
    if (ContinueAfterCall && own != target) {
        target->Execute();
        Continue();
        return;
    }
    if (own != nullptr && own != target) {
        // Stopping the own block first makes its loop return as soon as this entry ends, so the
        // commands after the call are not run.
        own->Stop();
    }
    target->Execute();
}

void IfCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("Condition", ConditionToTest);
    fields.Optional("Then", Then);
    fields.Optional("Else", Else);
}

std::string IfCommand::GetSummary() const {
    // With Then set to "Tips" and Else empty, the text ends in "then Tips else go on".
    return "If " + (ConditionToTest ? ConditionToTest.Get()->TypeName() : std::string("?")) + " then " +
           (Then.empty() ? "go on" : Then) + " else " + (Else.empty() ? "go on" : Else);
}

void IfCommand::OnEnter() {
    const Condition* condition = ConditionToTest.Get();
    // A missing or incomplete condition counts as not holding and takes the Else branch;
    // Evaluate() is reached only when its settings are complete.
    const bool holds = condition != nullptr && condition->HasNeededProperties() && condition->Evaluate();
    const std::string& next = holds ? Then : Else;
    if (next.empty()) {
        Continue();
        return;
    }
    Flowchart* flowchart = GetFlowchart();
    Block* target = flowchart != nullptr ? flowchart->FindBlock(next) : nullptr;
    if (target == nullptr) {
        Log::Error("Flowchart {} has no block named {}", flowchart ? flowchart->FlowchartName() : "?", next);
        return;
    }
    if (Block* own = GetObject().GetComponent<Block>(); own != nullptr && own != target) {
        own->Stop();
    }
    target->Execute();
}

} // namespace Orvel
