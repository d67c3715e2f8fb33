// Runs in the module before anything else: how many workers to start for grading.
// Under Node a thread can only start on a worker that is already loaded, so the pool is
// made before main as big as the grading will want; a thread beyond it fails to start
// (PTHREAD_POOL_SIZE_STRICT=2) and the threads there take the work, as natively when a
// thread cannot be had. Only "tobrin-run grade" uses threads: a run starts no worker.
function tobrinHelperThreads() {
  var args = typeof process === 'object' ? process.argv.slice(2) : [];
  if (args[0] !== 'grade') return 0;
  var cores = require('os').cpus().length || 1;
  var jobs = cores;
  for (var i = 1; i < args.length && args[i] !== '--'; ++i) {
    var value = null;
    if (args[i] === '--jobs') value = args[++i];
    else if (args[i].indexOf('--jobs=') === 0) value = args[i].substring(7);
    // The runner itself refuses a value that is not a whole number from 1 on.
    if (value !== null && /^[0-9]+$/.test(value)) jobs = Number(value);
  }
  // The calling thread grades too. More threads than cores would not grade faster, but
  // two are started when asked for, so that a one-core machine grades as others do.
  if (jobs < 2) return 0;
  return Math.max(1, Math.min(jobs, cores) - 1);
}

// With an empty pool, the module as this Emscripten release writes it waits for ever
// for the pool to load before main; instantiated here, the module starts main at once.
if (!Module['ENVIRONMENT_IS_PTHREAD'] && tobrinHelperThreads() === 0) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then(function (output) {
      receiveInstance(output.instance, output.module);
      removeRunDependency('wasm-instantiate');
    }, function (error) {
      abort('the WebAssembly module could not be instantiated: ' + error);
    });
    return {};
  };
}
