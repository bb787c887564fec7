/*
 * Records the text of each message that the observed bus dispatches to it, from OnEnable to
 * OnDisable.
 */
#include "framework/eventbus/logger.h"

using namespace platform;

namespace Vandrel::EventBus::Utils {

void Logger::Describe(TypeBuilder<Logger>& type) {
  type.Implements<IEventBus>()
      .Field("m_ListenTo", &Logger::m_ListenTo)
      .Field("m_LogLenght", &Logger::m_LogLenght)
      .Field("m_Log", &Logger::m_Log);
}

const std::string& Logger::Name() const {
  static const std::string kName = "Logger";
  return kName;
}

void Logger::Dispatch(const Message& message) {
  m_Log.push_back(message.ToString());
  // With a length of 8, the ninth text pushes out the first. One entry at most goes for each that
  // comes.
  if (std::ssize(m_Log) > m_LogLenght) m_Log.erase(m_Log.begin());
}

void Logger::OnEnable() {
  const Ref<IEventBus> bus = m_ListenTo ? m_ListenTo->GetComponent<IEventBus>() : nullptr;
  if (!bus) return;
  // Remembered so that OnDisable leaves the bus that was joined, without looking it up again.
  m_ConnectedTo = bus;
  bus->Subscribe(this);
}

void Logger::OnDisable() {
  if (m_ListenTo && m_ConnectedTo) std::exchange(m_ConnectedTo, nullptr)->UnSubscribe(this);
}

}  // namespace Vandrel::EventBus::Utils
