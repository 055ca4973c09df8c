// Work on std::jthread workers while the user-interface thread keeps the window painting: it
// yields through the host until every worker has ended, with the main window disabled meanwhile.
#pragma once

#include <cstddef>
#include <functional>

namespace forms {
class Form;
class Host;
}  // namespace forms

namespace predict {

// Items a worker takes at a time: rows differ much in cost, so small chunks keep workers even.
inline constexpr std::size_t kRowsPerTake = 16;

// The workers worth starting for `count` items: `requested` (0: one per hardware thread), at
// least one, and no more than there are chunks of items.
unsigned WorkerCount(unsigned requested, std::size_t count);

// Calls work(worker, i) once for every i below count, on `workers` threads (worker 0 to
// workers - 1; one worker never runs two calls at once). The calling thread disables `window`,
// yields through `host` until every worker has ended, then gives the window back the enabled
// state it found. After a call throws, the workers take no further items; the first exception (by
// worker) is rethrown here once all have ended.
void RunOnWorkers(forms::Host& host, forms::Form& window, std::size_t count, unsigned workers,
                  const std::function<void(unsigned worker, std::size_t i)>& work);

}  // namespace predict
