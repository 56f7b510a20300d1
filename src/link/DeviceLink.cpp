// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/DeviceLink.h"

#include <algorithm>

#include "link/LinkMessageText.h"
#include "link/LinkSession.h"
#include "protocol/Commands.h"
#include "protocol/Protocol.h"
#include "protocol/ReportDispatcher.h"
#include "protocol/Trace.h"

namespace v7 {

// Holds the two handles from OpenInterface until OpenUsbDevice moves them into a LinkSession; path
// becomes devicePath.
struct DeviceLink::FoundDevice {
  std::unique_ptr<HidDevice> readDevice;
  std::unique_ptr<HidDevice> writeDevice;
  std::string path;
};

DeviceLink::DeviceLink(ParameterImage& image, HidBackend& backend, LinkTimings timings)
    : image_(image),
      backend_(backend),
      timings_(timings),
      dispatcher_(std::make_shared<ReportDispatcher>(image)),
      tap_(std::make_shared<ReportTapRelay>()) {
  // The link hears the dispatcher's events first, traces them, then forwards them to observer_.
  dispatcher_->SetObserver(this);
}

DeviceLink::~DeviceLink() {
  CloseUsbDevice();
  dispatcher_->SetObserver(nullptr);  // a reader let go on close must not call a dead link
}

void DeviceLink::SetObserver(LinkObserver* observer) {
  observer_ = observer;
}

void DeviceLink::SetReportTap(ReportTap tap) {
  tap_->Set(std::move(tap));
}

OpenResult DeviceLink::OpenUsbDevice() {
  // This also covers a link whose reader ended on a read error: connected stays true until
  // CloseUsbDevice.
  if (connected) return OpenResult::kAlreadyConnected;
  FoundDevice found;
  const OpenResult result = FindAndOpen(found);
  if (result != OpenResult::kOpened) return result;

  // The session shares dispatcher_ and tap_ with the link, so a later SetReportTap reaches an
  // already open session.
  auto session = std::make_shared<LinkSession>(
      image_, LinkSession::Parts{std::move(found.readDevice), std::move(found.writeDevice),
                                 dispatcher_, tap_, timings_.readPoll});
  {
    // session_ and devicePath change together under the mutex, so Session() and DevicePath() on
    // other threads see a matching pair.
    std::lock_guard lock(sessionMutex_);
    session_ = session;
    devicePath = found.path;
  }
  connected = true;
  session->StartReader();
  return OpenResult::kOpened;
}

OpenResult DeviceLink::FindAndOpen(FoundDevice& found) {
  std::vector<HidInterfaceInfo> interfaces;
  if (!backend_.Enumerate(interfaces)) {
    Trace("获取Hid设备信息失败");
    return OpenResult::kNotFound;
  }
  Trace("开始枚举usb设备");
  bool permissionDenied = false;
  // Only the first kMaxInterfaces entries are looked at; with 40 interfaces listed, 32 are
  // checked.
  const size_t examined = std::min(interfaces.size(), static_cast<size_t>(kMaxInterfaces));
  for (size_t index = 0; index < examined; ++index) {
    Trace("枚举usb设备成功");
    const HidInterfaceInfo& info = interfaces[index];
    // The first matching interface that opens wins; later matches are not tried.
    if (info.vendorId != vendorId || info.productId != productId) continue;
    const HidOpenStatus status = OpenInterface(info, found);
    if (status == HidOpenStatus::kOpened) {
      Trace("连接目标设备成功!");
      return OpenResult::kOpened;
    }
    // Once any match reports a denied permission, the result is kPermissionDenied rather than
    // kNotFound. This holds even if another match failed for a different reason.
    permissionDenied = permissionDenied || status == HidOpenStatus::kPermissionDenied;
  }
  if (examined < static_cast<size_t>(kMaxInterfaces)) {
    Trace("枚举usb设备出错,usb设备接口可能枚举完成了");
  }
  Trace("连接目标设备失败，没有找到目标设备");
  return permissionDenied ? OpenResult::kPermissionDenied : OpenResult::kNotFound;
}

HidOpenStatus DeviceLink::OpenInterface(const HidInterfaceInfo& info, FoundDevice& found) {
  Trace("设备路径:\r\n" + info.path);
  Trace("尝试打开通信端口....");
  // Two handles on the same path: hidapi handles must not be shared between the reader and
  // the writers.
  HidOpenResult reader = backend_.Open(info.path);
  HidOpenResult writer;
  // The writer is opened only after the reader succeeds; a reader opened alone is closed when
  // `reader` goes out of scope.
  if (reader.device) writer = backend_.Open(info.path);
  if (!reader.device || !writer.device) {
    Trace("无法打开通信端口。不能读取设备信息!(设备连接可能不正确?)\n");
    // Reports the status of whichever open failed: the reader's if it failed, otherwise the
    // writer's.
    return reader.device ? writer.status : reader.status;
  }
  Trace("打开通信端口成功!\n");
  Trace("正在读取设备的标识...\n");
  found.readDevice = std::move(reader.device);
  found.writeDevice = std::move(writer.device);
  found.path = info.path;
  return HidOpenStatus::kOpened;
}

bool DeviceLink::CloseUsbDevice() {
  // Closing an already closed link does nothing and still returns true.
  if (!connected) return true;
  // Cleared first, so WriteUsbData and IsOpen refuse while the session is being torn down.
  connected = false;
  const std::shared_ptr<LinkSession> session = Session();
  // A reader that does not stop in time is let go and closes its own read handle later; close goes
  // on either way.
  if (!session->StopReader(timings_.readerExitWait)) {
    Trace("wait read thread exited time out !\n");
  }
  // Closing the write handle also releases the token for good, so writers blocked in Write return
  // at once.
  session->CloseWriteHandle();
  std::lock_guard lock(sessionMutex_);
  session_.reset();
  return true;
}

bool DeviceLink::CloseUsbDeviceWithGoodbye() {
  // The goodbye goes out through this link while the write handle still exists; close follows
  // whether or not it was written.
  SendCommand(*this, kCmdGoodbye);
  return CloseUsbDevice();
}

int DeviceLink::WriteUsbData(const Report& report) {
  // The shared_ptr copy keeps the session alive for this write even if CloseUsbDevice resets
  // session_ meanwhile.
  const std::shared_ptr<LinkSession> session = Session();
  if (!connected || !session) return 0;
  // After a read error no reply can come back, so writes return 0 until the link is closed.
  if (session->IsReadThreadEnded()) {
    Trace("g_bReadThreadEnd == TRUE ,WriteUsbData return \n");
    return 0;
  }
  return session->Write(report, timings_.sendTokenWait);
}

bool DeviceLink::IsReadThreadEnded() const {
  const std::shared_ptr<LinkSession> session = Session();
  return session && session->IsReadThreadEnded();
}

bool DeviceLink::IsOpen() const {
  return connected && !IsReadThreadEnded();
}

std::string DeviceLink::DevicePath() const {
  std::lock_guard lock(sessionMutex_);
  return devicePath;
}

bool DeviceLink::IsOpenDevice(const std::string& devnode) const {
  // Device nodes are case-sensitive on Linux, so the match is exact.
  return connected && !devnode.empty() && DevicePath() == devnode;
}

Report DeviceLink::LastEchoReport() const {
  return dispatcher_->LastEchoReport();
}

// A closed link has no session, so this returns false at once.
bool DeviceLink::AwaitReply(std::chrono::milliseconds timeout) {
  const std::shared_ptr<LinkSession> session = Session();
  return session && session->AwaitReply(timeout);
}

int DeviceLink::WaitingForToken() const {
  const std::shared_ptr<LinkSession> session = Session();
  return session ? session->WaitingForToken() : 0;
}

// observer_ is read atomically per event, so SetObserver from another thread takes effect without
// a lock.
void DeviceLink::OnKeyLearned(int code) {
  if (LinkObserver* observer = observer_.load()) observer->OnKeyLearned(code);
}

void DeviceLink::OnLinkMessage(const LinkMessage& message) {
  // Traced in the default Chinese wording even when no observer is set.
  Trace(LinkMessageText(message).text);
  if (LinkObserver* observer = observer_.load()) observer->OnLinkMessage(message);
}

void DeviceLink::OnReaderEnded() {
  if (LinkObserver* observer = observer_.load()) observer->OnReaderEnded();
}

// Returns a copy, so callers keep the session beyond the lock.
std::shared_ptr<LinkSession> DeviceLink::Session() const {
  std::lock_guard lock(sessionMutex_);
  return session_;
}

}  // namespace v7
