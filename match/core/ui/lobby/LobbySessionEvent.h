/*
 * Broadcasts lobby and room changes through one shared event instance, with a Trigger overload for
 * each set of fields that travels together. An overload writes the kind and its own fields, then
 * raises the event, so listeners have to pick the fields to read by EventType.
 */
#pragma once

#include "data/tables/ModeType.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/LobbyPlayerInfo.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The lobby and room state broadcast on the event bus. A trigger that fills only some fields keeps the others
// of the previous event.
struct LobbySessionEvent : Platform::BusEvent<LobbySessionEvent>
{
    enum class E : std::int32_t
    {
        MakeLobby = 0,
        SuccessMakeLobby = 1,
        MakeLobbyFailed = 2,
        JoinLobby = 3,
        PlayGame = 4,
        CancelJoin = 5,
        ExitRoom = 6,
        UpdateRoomInfo = 7,
        ChangeHero = 8,
        AlignPlayers = 9,
        ExitOtherPlayer = 10,
        ChangeMap = 11,
        HostMapChanged = 12,
        JoinFailed = 13,
        GameMatched = 14,
        TryMakeGroup = 15,
        MakeGroupSucceeded = 16,
        MakeGroupFailed = 17,
        TryJoinGroup = 18,
        JoinGroupSucceeded = 19,
        JoinGroupFailed = 20,
    };

    Engine::NetworkRoomInfo RoomInfo;
    // This field, JoinedPlayerInfo, HasInputAuthority and SkinId are written together, by the
    // player overload alone.
    Platform::Net::PlayerRef PlayerRef;
    LobbyPlayerInfo JoinedPlayerInfo;
    bool HasInputAuthority = false;
    std::int32_t SkinId = 0;
    Engine::Data::ModeType ModeType = Engine::Data::ModeType::Main;
    E EventType{};

    // Leaves the payload as it was: raised after a map change to CrownChaser, the event still
    // carries ModeType CrownChaser, which then says nothing about the new event.
    static void Trigger(E eventType)
    {
        Instance().EventType = eventType;
        Raise();
    }
    static void Trigger(E eventType, const Engine::NetworkRoomInfo& roomInfo)
    {
        // The room info is copied into the shared instance, so it stays readable there after the
        // caller's object is gone.
        LobbySessionEvent& e = Instance();
        e.EventType = eventType;
        e.RoomInfo = roomInfo;
        Raise();
    }
    // The mode of a map change.
    static void Trigger(E eventType, Engine::Data::ModeType gameMode)
    {
        LobbySessionEvent& e = Instance();
        e.EventType = eventType;
        e.ModeType = gameMode;
        Raise();
    }
    static void Trigger(E eventType, bool hasInputAuthority, Platform::Net::PlayerRef playerRef,
                        const LobbyPlayerInfo& joinedPlayerInfo, std::int32_t skinId)
    {
        LobbySessionEvent& e = Instance();
        e.EventType = eventType;
        e.HasInputAuthority = hasInputAuthority;
        e.PlayerRef = playerRef;
        e.JoinedPlayerInfo = joinedPlayerInfo;
        e.SkinId = skinId;
        Raise();
    }
};

} // namespace Vantrel::UI
