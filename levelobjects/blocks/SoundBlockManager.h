#pragma once

#include "levelobjects/blocks/SoundBlock.h"
#include "levelobjects/blocks/SoundBlockEvent.h"
#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Rpc.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the sound blocks of every peer in step, by the cell of their level record: on the server it plays a
// touched block's note on every peer and makes the blocks forget their touches when a round's result begins.
class SoundBlockManager final : public Platform::Cloneable<SoundBlockManager, LevelObjectManager>,
                                public Platform::EventListener<SoundBlockEvent>
{
public:
    using Cell = Platform::Vector2Int;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;

    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_OnInitialize{
        this, "RPC_OnInitialize", &SoundBlockManager::OnInitialize};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All, Cell> RPC_OnPlaySound{
        this, "RPC_OnPlaySound", &SoundBlockManager::OnPlaySound};

    SoundBlockManager() = default;
    SoundBlockManager(const SoundBlockManager& other);
    ~SoundBlockManager() override;

    // Under the level record's cell; refused with an error for a taken cell.
    bool Register(Cell grid, SoundBlock& block) { return _soundBlocks.Register(block, grid); }
    void Remove(Cell grid) { _soundBlocks.Remove(grid); }
    void Clear() { _soundBlocks.Clear(); }
    SoundBlock* Find(Cell grid) const { return _soundBlocks.Find(grid); }

    // The wrappers: the procedure on the state authority (the body then runs once on every peer), the body
    // alone elsewhere.
    void Initialize();
    void PlaySound(Cell grid);

    // The bodies.
    void OnInitialize();
    void OnPlaySound(Cell grid);
    // The notes this peer played.
    int NotesPlayed() const { return _notesPlayed; }

    using LevelObjectManager::OnEvent;
    void OnEvent(const SoundBlockEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;

private:
    CellRegistry<SoundBlock> _soundBlocks{"SoundBlockManager"};
    int _notesPlayed = 0;
};

} // namespace Vantrel::Engine::LevelObjects
