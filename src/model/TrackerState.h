#pragma once
// State of the trackers that follow the form description at the top of a form file.

namespace v32 {

struct FrmDescState {
    bool InDesc = false;
    int Depth = 0;
    // The file is a control, property page, user document or designer: its description closes at
    // the Begin or End line that brings Depth back to 0, however many lines come before its Begin.
    bool control = false;
};

struct TrackerState {
    FrmDescState view;       // TrackFrmDesc: code viewer and change scan
    FrmDescState print;      // TrackPrtFrmDesc: printing
    bool DescEnded = false;  // set by either tracker when the description has closed
    bool BlockDone = false;  // the block being read is finished (printing reads it)
    bool PrtCancel = false;  // the print job is cancelled
};

}  // namespace v32
