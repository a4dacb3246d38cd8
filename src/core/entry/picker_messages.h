// The warnings a picker of the rush and pass entries shows when its number is
// carried by two players and nothing is chosen in its list.
#pragma once

namespace tally {

inline constexpr const char* kSelectPasser = "Select Passer from Drop Down List";
inline constexpr const char* kSelectRusher = "Select Rusher from Drop Down List";
inline constexpr const char* kSelectReceiver = "Select Receiver from Drop Down List";
inline constexpr const char* kSelectTackler = "Select Tackler from Drop Down List";
inline constexpr const char* kSelectAssist = "Select Assist from Drop Down List";
inline constexpr const char* kSelectInterceptor = "Select Interceptor from Drop Down List";

}  // namespace tally
