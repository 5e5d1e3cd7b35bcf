#pragma once
// C++20 coroutine support as ks::coro: <coroutine> where the library has it, else the
// library's <experimental/coroutine>, which the browser build's compiler still drives.

#if __has_include(<coroutine>)
#include <coroutine>

namespace ks::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace ks::coro

#else
#include <experimental/coroutine>

namespace ks::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ks::coro
#endif
