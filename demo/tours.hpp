// The demonstration program's tours, run in this order by main.
#ifndef RILL_DEMO_TOURS_HPP
#define RILL_DEMO_TOURS_HPP

/// The string tour: every adaptor and both string sinks on five words, each under a title.
void demo1();

/// The integer-vector tour: the callable sink beside a hand-written loop and std::for_each.
void demo2();

#endif // RILL_DEMO_TOURS_HPP
