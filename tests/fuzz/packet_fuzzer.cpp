// libFuzzer target for the network packets: any bytes through the decoder, and whatever decodes through the schedule
// that keys and acknowledgements feed, which must stay within its bounds. The same bytes go through the discovery
// decoders, whose strict layout must encode back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "net/discovery_codec.h"
#include "net/lockstep.h"
#include "net/packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Lockstep lockstep;
  const std::vector<uint8_t> input(data, data + size);
  if (const std::optional<DiscoveryAnswer> answer = DecodeDiscoveryAnswer(data, size)) {
    if (EncodeDiscoveryAnswer(*answer) != input || answer->gamePort == 0) std::abort();
  }
  if (IsDiscoveryRequest(data, size) && EncodeDiscoveryRequest() != input) std::abort();
  Packet packet;
  if (!DecodePacket(data, size, packet)) return 0;
  // What decodes, encoded again, decodes to the same packet (key runs may come back joined, so compare encodings).
  const std::vector<uint8_t> again = EncodePacket(packet);
  Packet decodedAgain;
  if (!DecodePacket(again.data(), again.size(), decodedAgain) || EncodePacket(decodedAgain) != again) std::abort();
  if (const auto* inputs = std::get_if<InputsPacket>(&packet)) {
    if (lockstep.RemoteStepsHeld() > 100000) lockstep.Start(0, 2);
    lockstep.ReceiveAck(inputs->stepsHeld);
    lockstep.ReceiveRemote(inputs->run);
    while (lockstep.NextLocalStep() <= lockstep.NextStep() + 2 && lockstep.PushLocal(1)) {
    }
    while (lockstep.CanStep()) lockstep.TakeStep();
    if (lockstep.Unacknowledged().keys.size() > static_cast<size_t>(MAX_UNACKED_INPUTS)) std::abort();
  }
  return 0;
}
