#include "platform/net/ClientView.h"

#include "platform/net/SnapshotCodec.h"

#include <algorithm>
#include <cstring>

namespace Vantrel::Platform::Net
{

const StateFrame& ClientView::Plan(const StateFrame& current, std::span<const Tick> changedAt, Tick acked,
                                   std::size_t budgetBytes)
{
    const Tick tick = current.FrameTick;
    _baseline = acked.Raw < tick.Raw ? _views.Find(acked) : nullptr;
    const auto& now = current.Entries();
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = _baseline != nullptr ? _baseline->Entries() : kNone;

    // The objects whose words differ from the acknowledged view, and those sent with other words after the
    // state the view holds of them: the client may have taken those newer words (from a snapshot it had not
    // acknowledged when the view was built) and keeps them, since it takes no older state, so an object that
    // went back to the view's words since must be restated.
    _candidates.clear();
    _baseIndexOf.assign(now.size(), -1);
    _take.assign(now.size(), 0);
    _sendingOf.assign(now.size(), Sending{});
    std::size_t j = 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
    {
        const StateFrame::Entry& entry = now[i];
        while (j < base.size() && base[j].Id < entry.Id)
        {
            ++j;
        }
        while (k < _sent.size() && _sent[k].Id < entry.Id.Raw)
        {
            ++k;
        }
        const auto words = current.WordsOf(entry);
        if (k < _sent.size() && _sent[k].Id == entry.Id.Raw)
        {
            _sendingOf[i] = _sent[k].Value;
        }
        const Sending sending = _sendingOf[i];
        const std::int32_t lastSent = sending.Last;
        const std::int32_t change = i < changedAt.size() ? changedAt[i].Raw : tick.Raw;
        std::span<const std::uint32_t> old;
        if (j < base.size() && base[j].Id == entry.Id && base[j].Count == entry.Count)
        {
            _baseIndexOf[i] = static_cast<std::int32_t>(j);
            old = _baseline->WordsOf(base[j]);
            // Words unchanged since the state the view holds of the object are that state's words.
            const std::int32_t held = base[j].StateTick.Raw;
            if (sending.LastWithNewWords <= held &&
                ((change <= held && held <= tick.Raw) || words.empty() ||
                 std::memcmp(old.data(), words.data(), words.size() * sizeof(std::uint32_t)) == 0))
            {
                continue;
            }
        }
        const bool fresh = lastSent < change || lastSent <= acked.Raw;
        _candidates.push_back(
            Candidate{static_cast<std::uint32_t>(i), _baseIndexOf[i], fresh, lastSent,
                      static_cast<std::uint32_t>(SnapshotCodec::EstimateObjectBytes(words, old))});
    }

    // Fresh changes first, then those on their way; the longest unsent first within each.
    if (budgetBytes == 0)
    {
        for (const Candidate& candidate : _candidates)
        {
            _take[candidate.Index] = 1;
        }
        _taken = _candidates.size();
    }
    else
    {
        std::sort(_candidates.begin(), _candidates.end(),
                  [](const Candidate& a, const Candidate& b)
                  {
                      if (a.Fresh != b.Fresh)
                      {
                          return a.Fresh;
                      }
                      if (a.LastSent != b.LastSent)
                      {
                          return a.LastSent < b.LastSent;
                      }
                      return a.Index < b.Index;
                  });
        std::size_t used = 0;
        _taken = 0;
        for (const Candidate& candidate : _candidates)
        {
            if (_taken == 0 || used + candidate.Bytes <= budgetBytes)
            {
                _take[candidate.Index] = 1;
                used += candidate.Bytes;
                ++_taken;
            }
        }
    }

    // The view: the objects taken as they are now, the others as the client has them.
    _planned.Clear();
    _planned.FrameTick = tick;
    _planned.Reserve(now.size(), current.WordCount());
    for (std::size_t i = 0; i < now.size(); ++i)
    {
        const StateFrame::Entry& entry = now[i];
        if (_take[i] != 0)
        {
            _planned.Append(entry.Id, current.WordsOf(entry), tick);
            Sending& sending = _sendingOf[i];
            // Words that may differ from those sent before (an object that changed since, or was never sent).
            const std::int32_t change = i < changedAt.size() ? changedAt[i].Raw : tick.Raw;
            if (sending.Last == 0 || change > sending.Last)
            {
                sending.LastWithNewWords = tick.Raw;
            }
            sending.Last = tick.Raw;
        }
        else if (_baseIndexOf[i] >= 0)
        {
            const StateFrame::Entry& old = base[static_cast<std::size_t>(_baseIndexOf[i])];
            _planned.Append(old.Id, _baseline->WordsOf(old), old.StateTick);
        }
    }
    RecordSendings(now);
    return _planned;
}

void ClientView::RecordSendings(const std::vector<StateFrame::Entry>& now)
{
    // The sendings of the current objects (those ever sent) merged by id with those of objects that are
    // gone, which are kept until they far outnumber the current ones.
    _nextSent.clear();
    std::size_t gone = 0;
    std::size_t k = 0;
    auto keepGone = [&](std::uint32_t below)
    {
        for (; k < _sent.size() && _sent[k].Id < below; ++k)
        {
            _nextSent.push_back(SentObject{_sent[k].Id, _sent[k].Value, false});
            ++gone;
        }
    };
    for (std::size_t i = 0; i < now.size(); ++i)
    {
        const std::uint32_t id = now[i].Id.Raw;
        keepGone(id);
        const bool known = k < _sent.size() && _sent[k].Id == id;
        if (known)
        {
            ++k;
        }
        if (known || _take[i] != 0)
        {
            _nextSent.push_back(SentObject{id, _sendingOf[i], true});
        }
    }
    for (; k < _sent.size(); ++k)
    {
        _nextSent.push_back(SentObject{_sent[k].Id, _sent[k].Value, false});
        ++gone;
    }
    if (gone > 0 && _nextSent.size() > 2 * now.size() + 64)
    {
        std::erase_if(_nextSent, [](const SentObject& sent) { return !sent.Current; });
    }
    std::swap(_sent, _nextSent);
}

void ClientView::Commit()
{
    StateFrame& slot = _views.Next(_planned.FrameTick);
    std::swap(slot, _planned);
    _baseline = nullptr;
}

void ClientView::Clear()
{
    _views.Clear();
    _planned.Clear();
    _baseline = nullptr;
    _sent.clear();
}

} // namespace Vantrel::Platform::Net
