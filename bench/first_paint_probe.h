#pragma once
// Measures a window's start-up for the start-up benchmark. Made just after the window was shown
// (before the event loop runs), it notes the wall-clock time; once the first paint of the window
// has been handled (on the next turn of the event loop, so the frame has been drawn and flushed),
// it prints both times and the peak resident memory so far, then ends the event loop.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace tamrix::bench {

class FirstPaintProbe : public QObject {
 public:
  // Owned by the window; watches every object, since the first paint may go to a child.
  explicit FirstPaintProbe(QWidget& window)
      : QObject(&window), window_(window), shown_ns_(RealtimeNs()) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      seen_ = true;
      QTimer::singleShot(0, this, [this] {
        Report();
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  static long long RealtimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  }

  void Report() const {
    const long long painted_ns = RealtimeNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "first_paint_realtime_ns=%lld peak_rss_kb=%ld window=%dx%d shown_realtime_ns=%lld\n",
        painted_ns, usage.ru_maxrss, window_.width(), window_.height(), shown_ns_);
    std::fflush(stdout);
  }

  QWidget& window_;
  long long shown_ns_;
  bool seen_ = false;
};

}  // namespace tamrix::bench
