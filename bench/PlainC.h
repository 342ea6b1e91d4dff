#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* rows: the background row and the line rows of a source table. */
void plain_c_setup(const double (*rows)[5], int count, double kevPerChannel,
                   double discriminatorKeV);
long long plain_c_events(long long count, long long *histogram);

#ifdef __cplusplus
}
#endif
