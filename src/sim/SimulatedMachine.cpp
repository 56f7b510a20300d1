// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimulatedMachine.h"

#include <algorithm>

#include "protocol/Commands.h"
#include "protocol/Protocol.h"

namespace v7 {
namespace {

constexpr DeviceSettings kFactorySettings = {
    0, kStartVolumeDisabled, kStartVolumeDisabled, 0, 0, 0, 0, 0x5A, 0xA5};
constexpr RemoteKeyTable kFactoryRemoteKeys = {0x01, 0x45, 0x46, 0x47, 0x44, 0x40, 0x43, 0x07,
                                               0x15, 0x09, 0x16, 0x19, 0x0D, 0x0C, 0x18, 0x5E};
constexpr uint8_t kLearnedCodeBase = 0x50;
constexpr uint8_t kLevelStep = 23;

Report Reply(uint8_t code, std::span<const uint8_t> args) {
  return BuildCommand(code, args);
}

Report Reply(uint8_t code, std::initializer_list<uint8_t> args = {}) {
  return BuildCommand(code, args);
}

Report TextReply(uint8_t code, const std::string& text) {
  // Text longer than kMaxCommandArgs - 1 bytes is cut off. An empty string gives a reply with no
  // arguments.
  const size_t count = std::min(text.size(), static_cast<size_t>(kMaxCommandArgs - 1));
  return Reply(code, std::span(reinterpret_cast<const uint8_t*>(text.data()), count));
}

// Reply to a memory or DSP read: the request's address, the length served, then the data.
Report DataReply(const Report& request, std::span<const uint8_t> data) {
  // The reply's length is that of `data`, so a read clipped at the end of RAM or memory reports
  // the shorter length actually served.
  return BuildMemoryCommand(request.Code(), request.Address(), data);
}

// Acknowledgement of a memory or DSP write: address and length, no data.
Report WriteAck(const Report& request) {
  Report ack = BuildMemoryCommand(request.Code(), request.Address(), {});
  // BuildMemoryCommand takes its length from the empty data. Copying the request's length byte
  // makes the ack report the length asked for, even when the write was clipped.
  ack.bytes[kReportLengthByte] = request.bytes[kReportLengthByte];
  return ack;
}

int8_t ClampToSigned8(int value) {
  // Gains outside -128..127 saturate: 200 becomes 127 and -300 becomes -128. The caller then
  // reinterprets the result as an unsigned byte, so -1 is sent as 0xFF.
  return static_cast<int8_t>(std::clamp(value, -128, 127));
}

}  // namespace

SimulatedMachine::SimulatedMachine(std::string path)
    : path_(std::move(path)), settings_(kFactorySettings), remoteKeys_(kFactoryRemoteKeys) {
  // Every stored slot starts as a copy of its factory mode, and the live parameters start as a
  // copy of mode 0, matching currentMode_ = 0.
  for (int mode = 0; mode < kModeCount; ++mode) factory_[mode] = FactoryMode(mode);
  stored_ = factory_;
  current_ = stored_[0];
}

SimulatedMachine::~SimulatedMachine() = default;

// --- behaviour ---

void SimulatedMachine::SetLatency(std::chrono::microseconds latency) {
  std::lock_guard lock(mutex_);
  latency_ = latency;
}

void SimulatedMachine::SetModelName(std::string name) {
  std::lock_guard lock(mutex_);
  modelName_ = std::move(name);
}

void SimulatedMachine::SetDropReplies(bool drop) {
  std::lock_guard lock(mutex_);
  dropAll_ = drop;
}

void SimulatedMachine::DropNextReplies(int count) {
  std::lock_guard lock(mutex_);
  // A negative count is taken as 0. Broadcast uses up one per reply it drops.
  dropCount_ = std::max(0, count);
}

void SimulatedMachine::DropEveryNthReply(int n) {
  std::lock_guard lock(mutex_);
  dropEvery_ = std::max(0, n);
  // Restarting the count means the n-th answer after this call is the first one dropped, whatever
  // was counted before.
  repliesSinceDrop_ = 0;
}

void SimulatedMachine::VanishAfterRequests(int count) {
  std::lock_guard lock(mutex_);
  // 0 turns the countdown off. Receive decrements it once per request taken.
  vanishCountdown_ = std::max(0, count);
}

void SimulatedMachine::SetKeyLearnDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  keyLearnDelay_ = delay;
}

void SimulatedMachine::SetLearnedKeyCode(std::optional<uint8_t> code) {
  std::lock_guard lock(mutex_);
  learnedKeyCode_ = code;
}

void SimulatedMachine::SetResetDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  resetDelay_ = delay;
}

// --- presence ---

void SimulatedMachine::Disappear() {
  {
    std::lock_guard lock(mutex_);
    // A second Disappear does nothing, so listeners hear of the change only once.
    if (!present_) return;
    present_ = false;
    // Live handles fail from now on and are forgotten, so after Reappear only handles opened anew
    // receive replies.
    for (const auto& weak : inboxes_) {
      if (auto inbox = weak.lock()) inbox->Fail();
    }
    inboxes_.clear();
    // A learn in progress is cancelled, so no key reply can arrive after the machine has gone.
    if (pendingLearn_ != 0) delayed_.Cancel(pendingLearn_);
    pendingLearn_ = 0;
  }
  // Listeners are called after mutex_ is released, so a listener may query the machine, e.g.
  // IsPresent, without locking mutex_ twice.
  ChangePresence(false);
}

void SimulatedMachine::Reappear() {
  {
    std::lock_guard lock(mutex_);
    // Reappear on a present machine changes nothing and notifies no one.
    if (present_) return;
    present_ = true;
  }
  ChangePresence(true);
}

bool SimulatedMachine::IsPresent() const {
  std::lock_guard lock(mutex_);
  return present_;
}

int SimulatedMachine::AddPresenceListener(std::function<void(bool present)> listener) {
  std::lock_guard lock(listenerMutex_);
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Ids start at 1 and grow by one per listener, so an id is never handed out twice.
  return nextListenerId_++;
}

void SimulatedMachine::RemovePresenceListener(int id) {
  std::lock_guard lock(listenerMutex_);
  // An unknown id removes nothing.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SimulatedMachine::ChangePresence(bool present) {
  // Listeners run in the order they were added, with listenerMutex_ held. A listener must not add
  // or remove listeners itself, because that would lock this non-recursive mutex again.
  std::lock_guard lock(listenerMutex_);
  for (const auto& entry : listeners_) entry.second(present);
}

// --- the HID side ---

std::shared_ptr<SimulatedInbox> SimulatedMachine::OpenHandle() {
  std::lock_guard lock(mutex_);
  // While absent there is no handle, so opening fails.
  if (!present_) return nullptr;
  // Handles released by their owners leave expired entries behind. Pruning them here keeps
  // inboxes_ from growing with every open.
  std::erase_if(inboxes_, [](const auto& weak) { return weak.expired(); });
  auto inbox = std::make_shared<SimulatedInbox>();
  // Only a weak pointer is kept. The caller owns the inbox, and closing the handle is just
  // dropping it.
  inboxes_.push_back(inbox);
  return inbox;
}

int SimulatedMachine::OpenHandleCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(inboxes_.begin(), inboxes_.end(), [](const auto& w) { return !w.expired(); }));
}

bool SimulatedMachine::Receive(const Report& request) {
  bool reset = false;
  bool vanish = false;
  // Copied under the lock because the reset is scheduled after the lock is released.
  std::chrono::milliseconds resetDelay;
  {
    std::lock_guard lock(mutex_);
    if (!present_) return false;
    // Every request taken is recorded, including ones that go unanswered or that trigger a reset
    // or a vanish.
    requests_.push_back(request);
    // A reset needs both the code and the magic byte. A reset code with any other byte goes
    // through Answer like any other request.
    reset = request.Code() == kCmdReset && request.bytes[2] == kResetMagic;
    resetDelay = resetDelay_;
    // The countdown reaches 0 on exactly the request that makes the machine vanish. For example,
    // after VanishAfterRequests(2) the first request is answered and the second is not.
    vanish = vanishCountdown_ > 0 && --vanishCountdown_ == 0;
    if (!reset && !vanish) Broadcast(Answer(request), latency_);
  }
  // Disappear locks mutex_ itself, so it may only be called after the scope above has released it.
  if (vanish) Disappear();
  if (reset) {
    // The machine restarts: it leaves the bus and comes back a while later.
    Disappear();
    // The task runs later and brings the machine back. Handles open before the reset stay failed
    // and must be reopened.
    delayed_.Schedule(resetDelay, [this] { Reappear(); });
  }
  // True means the write was accepted, whether or not an answer follows.
  return true;
}

void SimulatedMachine::SendUnsolicited(const Report& report) {
  std::lock_guard lock(mutex_);
  // Unsolicited reports pass through the same drop rules and latency as answers.
  if (present_) Broadcast({report}, latency_);
}

// Called with mutex_ held.
void SimulatedMachine::Broadcast(const Replies& replies, std::chrono::microseconds delay) {
  // A request with no answer uses up no drop counter.
  if (replies.empty()) return;
  // Drop rules are checked in order: drop-all, then the next-N count, then every n-th. A batch
  // stopped by an earlier rule does not advance the later ones, and a whole batch counts as one
  // reply.
  if (dropAll_) return;
  if (dropCount_ > 0) {
    --dropCount_;
    return;
  }
  // With n = 3, the first and second replies are delivered and the third is dropped, then the
  // count starts again.
  if (dropEvery_ > 0 && ++repliesSinceDrop_ == dropEvery_) {
    repliesSinceDrop_ = 0;
    return;
  }
  // All reports of the batch, on every handle, become readable at the same moment, one latency
  // from now.
  const auto due = std::chrono::steady_clock::now() + delay;
  // Released handles are skipped here. They are pruned on the next OpenHandle.
  for (const auto& weak : inboxes_) {
    if (auto inbox = weak.lock()) {
      for (const Report& reply : replies) inbox->Deliver(reply, due);
    }
  }
}

// --- answers (mutex_ held) ---

SimulatedMachine::Replies SimulatedMachine::Answer(const Report& request) {
  // Each case returns the replies to send, and an empty list means no answer. It runs with mutex_
  // held, so the helpers below use the state directly.
  switch (request.Code()) {
    case kCmdModePreamble:
    case kCmdStoreMode:
    case kCmdLoadMode:
    case kCmdFactoryMode:
      return AnswerModeCommand(request);
    case kCmdGetMode:
      return {Reply(kCmdGetMode, {static_cast<uint8_t>(currentMode_)})};
    case kCmdGetVolumes:
      return {Volumes()};
    case kCmdGetLevels:
      return {Levels()};
    case kCmdWriteDsp:
      return WriteDsp(request);
    case kCmdReadDsp:
      return ReadDsp(request);
    case kCmdAutoSub:
      return AnswerAutoSub(request);
    case kCmdLearnKey:
      return StartLearning(request);
    case kCmdCancelLearn:
      return CancelLearning();
    case kCmdGetRemoteKeys:
      return {Reply(kCmdGetRemoteKeys, remoteKeys_)};
    case kCmdSetRemoteKeys:
      // The table is overwritten from byte 2 on without checking its contents, and the reply
      // carries no arguments.
      std::copy_n(request.bytes.begin() + 2, kRemoteKeyBytes, remoteKeys_.begin());
      return {Reply(kCmdSetRemoteKeys)};
    case kCmdGetProtocol:
      return {Reply(kCmdGetProtocol, {kDefaultProtocolVersion})};
    case kCmdGetModel:
      return {TextReply(kCmdGetModel, modelName_)};
    case kCmdGetMcuVersion:
      return {TextReply(kCmdGetMcuVersion, kDefaultMcuVersion)};
    case kCmdWriteMemory:
      return WriteMemory(request);
    case kCmdReadMemory:
      return ReadMemory(request);
    case kCmdSetSettings:
      // The settings record is overwritten from byte 2 on, just as the remote key table is.
      std::copy_n(request.bytes.begin() + 2, kDeviceSettingsBytes, settings_.begin());
      return {Reply(kCmdSetSettings)};
    case kCmdGetSettings:
      return {Reply(kCmdGetSettings, settings_)};
    default:
      return {};  // goodbye and unknown codes get no answer
  }
}

SimulatedMachine::Replies SimulatedMachine::AnswerModeCommand(const Report& request) {
  const int mode = request.bytes[2];
  // The mode byte is unsigned, so only values of kModeCount and above are invalid. An invalid mode
  // changes nothing but is still answered.
  const bool valid = mode < kModeCount;
  // A store copies the live parameters into the slot. A factory recall first resets the slot from
  // factory_, then loads it like a load.
  if (valid && request.Code() == kCmdStoreMode) stored_[mode] = current_;
  if (valid && request.Code() == kCmdFactoryMode) stored_[mode] = factory_[mode];
  if (valid && (request.Code() == kCmdLoadMode || request.Code() == kCmdFactoryMode)) {
    current_ = stored_[mode];
    currentMode_ = mode;
  }
  // After a store, the stored slot also becomes the current mode, while current_ stays as it is.
  if (valid && request.Code() == kCmdStoreMode) currentMode_ = mode;
  // A load is answered with an echo of the request, which the PC checks.
  if (request.Code() == kCmdLoadMode) return {request};
  // The other mode commands, including the preamble, are answered with their code and the mode
  // byte as received, valid or not.
  return {Reply(request.Code(), {request.bytes[2]})};
}

SimulatedMachine::Replies SimulatedMachine::WriteDsp(const Report& request) {
  // Trailing bytes that do not fill a whole word are ignored, and words past the end of DSP RAM
  // are not written. The ack still reports the full requested length.
  const int words = request.DataLength() / kDspWordBytes;
  for (int i = 0; i < words && request.Address() + i < kDspRamWords; ++i) {
    current_.dspRam[request.Address() + i] = GetDspWord(request.Data() + i * kDspWordBytes);
  }
  return {WriteAck(request)};
}

SimulatedMachine::Replies SimulatedMachine::ReadDsp(const Report& request) {
  // An address at or beyond the end of RAM leaves 0 words available, which gives a reply with no
  // data.
  const int available = std::max(0, kDspRamWords - request.Address());
  const int words = std::min(request.DataLength() / kDspWordBytes, available);
  // The buffer is zero-filled and sized for a full report's data. Only its first words *
  // kDspWordBytes bytes are sent.
  std::array<uint8_t, kMaxReportData> data{};
  for (int i = 0; i < words; ++i) {
    PutDspWord(&data[i * kDspWordBytes], current_.dspRam[request.Address() + i]);
  }
  return {DataReply(request, std::span(data.data(), words * kDspWordBytes))};
}

SimulatedMachine::Replies SimulatedMachine::WriteMemory(const Report& request) {
  // count is the requested length clipped at the end of memory. An address past the end gives 0,
  // and a write that runs over the end is cut short: 10 bytes before the end with length 56 writes
  // 10 bytes.
  const int count = std::clamp(kDeviceMemoryBytes - request.Address(), 0, request.DataLength());
  std::copy_n(request.Data(), count,
              current_.memory.begin() + std::min(request.Address(), kDeviceMemoryBytes));
  return {WriteAck(request)};
}

SimulatedMachine::Replies SimulatedMachine::ReadMemory(const Report& request) {
  // The same clipping as a write, so a read past the end is answered with no data.
  const int count = std::clamp(kDeviceMemoryBytes - request.Address(), 0, request.DataLength());
  const uint8_t* from = current_.memory.data() + std::min(request.Address(), kDeviceMemoryBytes);
  return {DataReply(request, std::span(from, count))};
}

SimulatedMachine::Replies SimulatedMachine::AnswerAutoSub(const Report& request) {
  // Any sub-command other than kAutoSubRead is taken as a write of the three bytes that follow it.
  if (request.bytes[2] == kAutoSubRead) {
    const auto& sub = current_.autoSub;
    return {Reply(kCmdAutoSub, {kAutoSubRead, sub[0], sub[1], sub[2]})};
  }
  std::copy_n(request.bytes.begin() + 3, 3, current_.autoSub.begin());
  return {Reply(kCmdAutoSub, {kAutoSubWrite})};
}

SimulatedMachine::Replies SimulatedMachine::StartLearning(const Report& request) {
  // The answer comes when the user presses a key on the remote: later, not now.
  if (pendingLearn_ != 0) delayed_.Cancel(pendingLearn_);
  const int index = request.bytes[2];
  pendingLearn_ = delayed_.Schedule(keyLearnDelay_, [this, index] { DeliverLearnedKey(index); });
  // Nothing is answered now. DeliverLearnedKey broadcasts the reply when the delay has run out.
  return {};
}

SimulatedMachine::Replies SimulatedMachine::CancelLearning() {
  // Answered even when no learn is pending.
  if (pendingLearn_ != 0) delayed_.Cancel(pendingLearn_);
  pendingLearn_ = 0;
  return {Reply(kCmdCancelLearn)};
}

void SimulatedMachine::DeliverLearnedKey(int index) {
  std::lock_guard lock(mutex_);
  // The task has run, so its id can no longer be cancelled. Clearing it before the presence check
  // also covers the absent case.
  pendingLearn_ = 0;
  if (!present_) return;
  // With no code set, the code is the base plus the index: index 3 gives 0x53.
  const uint8_t code = learnedKeyCode_.value_or(static_cast<uint8_t>(kLearnedCodeBase + index));
  // Only indices 1..kRemoteKeyCount update the table. Any other index is reported but not stored.
  if (index >= 1 && index <= kRemoteKeyCount) remoteKeys_[index] = code;
  // The reply carries table entry 0, the index and the code, under the same drop rules and latency
  // as answers.
  Broadcast({Reply(kCmdLearnKey, {remoteKeys_[0], static_cast<uint8_t>(index), code})}, latency_);
}

Report SimulatedMachine::Levels() {
  // Two levels that wander over the meters' range at different speeds.
  levelPhase_ = static_cast<uint8_t>(levelPhase_ + kLevelStep);
  const auto first = static_cast<uint8_t>(levelPhase_ % (kLevelMaximum + 1));
  const auto second = static_cast<uint8_t>((levelPhase_ * 3u) % (kLevelMaximum + 1));
  return Reply(kCmdGetLevels, {first, second});
}

Report SimulatedMachine::Volumes() const {
  // Volumes come from the live DSP RAM, so a DSP write to these words shows in the next volume
  // reply.
  const int mic = DspWordToGain(current_.dspRam[kDspMicVolume]);
  const int music = DspWordToGain(current_.dspRam[kDspMusicVolume]);
  return Reply(kCmdGetVolumes, {static_cast<uint8_t>(ClampToSigned8(mic)),
                                static_cast<uint8_t>(ClampToSigned8(music))});
}

// --- inspection ---

std::vector<Report> SimulatedMachine::Requests() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so a test can inspect it while requests keep arriving.
  return requests_;
}

std::vector<uint8_t> SimulatedMachine::RequestCodes() const {
  std::lock_guard lock(mutex_);
  std::vector<uint8_t> codes;
  for (const Report& request : requests_) codes.push_back(request.Code());
  return codes;
}

void SimulatedMachine::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

MachineParameters SimulatedMachine::Current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

void SimulatedMachine::SetCurrent(const MachineParameters& parameters) {
  std::lock_guard lock(mutex_);
  // Replaces only the live parameters; the stored modes and currentMode_ are left alone.
  current_ = parameters;
}

MachineParameters SimulatedMachine::StoredMode(int mode) const {
  std::lock_guard lock(mutex_);
  // Out-of-range modes are clamped rather than rejected: -1 reads mode 0, and 9 reads the last
  // mode.
  return stored_[std::clamp(mode, 0, kModeCount - 1)];
}

int SimulatedMachine::CurrentMode() const {
  std::lock_guard lock(mutex_);
  return currentMode_;
}

DeviceSettings SimulatedMachine::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void SimulatedMachine::SetSettings(const DeviceSettings& settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

RemoteKeyTable SimulatedMachine::RemoteKeys() const {
  std::lock_guard lock(mutex_);
  return remoteKeys_;
}

void SimulatedMachine::SetRemoteKeys(const RemoteKeyTable& keys) {
  std::lock_guard lock(mutex_);
  remoteKeys_ = keys;
}

}  // namespace v7
