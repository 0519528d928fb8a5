#pragma once
// The buffer structures of the disk-backed buffer: PC memory or a buffer file per drive,
// the file's creation, the structure menu and the line that names the structure in use.
// Two designs: the single block (a file sized by a ladder of the free space, made with a
// progress display, one cached block) and the four slots (a file of 256 KB per 256 KB
// free, at most 4 MB, four cached 1 KB slots, results 0, -1, -2, -3).
//
// The drives' files all live in the user's scratch directory, named after the program
// and the drive ("eprom-32pin.C.BUFF.TMP"); the free space of that directory is the
// drive's free space. A file is created exclusively: one of that name that this run did
// not make is left alone and the structure is refused. The files this run made are
// deleted by close_and_remove (at quit, Ctrl-C and signal exits) and when the object goes.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/buffer.hpp"
#include "console/buffer_file.hpp"
#include "console/console.hpp"
#include "platform/scratch_files.hpp"

namespace console {

// Free space below `below` gives a file of `size` bytes and the progress factor.
struct SizeRung {
  std::uint64_t below;
  std::uint32_t size;
  int factor;
};

enum class BufferDesign : std::uint8_t { SingleBlock, FourSlots };

// The four-slot design's menu and start-up texts.
struct FourSlotForm {
  int list_row = 11;  // the structures from here, column 45
  int select_row = 22;
  int message_row = 21;
  bool please_wait = true;
  bool numbered_list = false;  // the index form of the option list, else the vertical list
  std::string title = "  Modify buffer struct : ";
  std::string select = "   Select number : ";
  std::string leave = "press <ESC> , '*' to back to main menu";
  std::string wait = " Please Wait.. ";
  std::string ok = " OK !          ";
  std::string file_small = "%s less than 256K bytes";
  std::string invalid_drive = " Invalid disk drive ! ";
  std::string disk_small = "The disk space less than 256K bytes !";
  // A file that could not be read or written: the structure stays.
  std::string file_error = " Buffer file error ! ";
  std::string startup_open = "Open buffer file.";
  std::string startup_wait = " Please waitting ... ";
};

// Where the single-block design's start-up writes while it makes the file.
struct StartupScreen {
  bool clear_screen = false;       // the whole screen cleared (07h) first
  int open_row = 9, open_column = 30;
  int blink_last = 0;              // > 0: the open line's cells to this column blink (F0h)
  int waiting_row = 10, waiting_column = 33;  // the waiting text (empty: none)
  int message_row = 10, message_column = 32;  // a refusal, and the Ok text when ok_shown
  bool message_highlight = true;   // the refusal in 4Fh / 70h, a second's wait before the beep
  bool ok_shown = false;           // the Ok text and a bell after a file was made
  int reason_row = 11;             // the system's reason for a refusal, from column 0
  // A refusal: this text at its place, then a key is awaited (empty: none).
  std::string fallback_prompt;
  int fallback_row = 13, fallback_column = 28;
};

struct DiskBufferOptions {
  BufferDesign design = BufferDesign::SingleBlock;
  FourSlotForm slots;
  std::uint32_t block_size = 4096;
  std::vector<SizeRung> ladder{{0x3FFFF, 0x20000, 8}, {0x7FFFF, 0x40000, 4}, {0xFFFFF, 0x80000, 2},
                               {UINT64_MAX, 0x100000, 1}};
  std::uint64_t minimum_free = 0x1FFFF;
  int progress_divisor = 10;
  // Structure 0 is PC memory; 1 onwards the drives from C:.
  std::vector<std::string> names{"PC MEMORY  ", "C:\\BUFF.TMP", "D:\\BUFF.TMP", "E:\\BUFF.TMP", "F:\\BUFF.TMP"};
  std::string open_interactive = " Open %s file";
  std::string open_startup = " Open %s file";
  StartupScreen startup;
  std::string waiting = "   Waiting ...   ";
  std::string disk_error = "   Disk   error   ";
  std::string cannot_open_interactive = "  File can't open  ";
  std::string cannot_open_startup = "  File can't open  ";
  std::string ok = " Ok !";
  std::string existed = "--- File existed ---";
  // modify_struc: the structures' rows from menu_row, the prompt, the lines below it.
  int menu_row = 12;
  int prompt_row = 21;
  struct MenuLine {
    int row, column;
    std::string text;
  };
  std::vector<MenuLine> menu_footer{{22, 48, "<ESC> Back to main menu."}};
  // put_buf_struc
  int line_row = 21;
  std::string size_label = "Buffer size : ";
};

// The four-slot design's results of open_slots.
enum SlotOpen : int {
  kSlotOpened = 0,
  kSlotFileSmall = -1,     // a file of this name holds less than 256 KB
  kSlotInvalidDrive = -2,  // the drive (the scratch directory) cannot be had
  kSlotDiskSmall = -3,     // less than 256 KB free
  kSlotFileError = -4,     // the buffer file in use, or the new one, failed a read or write
};

// The four-slot menu's picker: the names and the structure marked first; returns the
// structure chosen with CR, or -1 to leave.
using StructurePicker = std::function<int(std::span<const std::string_view> names, int current)>;

class BufferStructures {
 public:
  // memory_size: the size recorded for the memory buffer (filesize entry 0);
  // memory_usable: false when only a file structure gives the program a buffer.
  BufferStructures(Console& console, Buffer& buffer, std::uint32_t memory_size, bool memory_usable,
                   platform::ScratchDirectory& directory, std::string program, DiskBufferOptions options);
  ~BufferStructures();
  BufferStructures(const BufferStructures&) = delete;
  BufferStructures& operator=(const BufferStructures&) = delete;

  int struc_typ() const { return struc_typ_; }
  int structure_count() const { return int(options_.names.size()); }
  const std::string& name(int structure) const { return options_.names[std::size_t(structure)]; }
  std::string name_in_use() const { return name(struc_typ_); }
  // filesize: the memory buffer's recorded size, or the file's once created.
  std::uint32_t filesize(int structure) const { return filesize_[std::size_t(structure)]; }
  // Some buffer is usable: a file structure, or a memory buffer of more than one unit.
  bool buffer_available() const { return struc_typ_ != 0 || memory_usable_; }
  // The file name of a file structure in the scratch directory.
  std::string file_name(int structure) const;

  // Makes the structure's file the buffer, creating it when this run has not; 0 on
  // success, 1 on failure (the structure in use stays). interactive: from the menu.
  int openfile(int structure, bool interactive);
  // Four-slot design: switches to the structure (0: PC memory); a SlotOpen result.
  int open_slots(int structure);
  // The text of a result other than kSlotOpened.
  std::string slot_message(int result, int structure) const;
  // The reason of the last failed open_slots, if the file or directory gave one.
  const std::optional<platform::FileError>& slot_reason() const { return slot_reason_; }

  // The structure menu; after_change runs after each change of structure. The
  // four-slot design chooses with pick.
  void modify_struc(const std::function<void()>& after_change, const StructurePicker& pick = {});
  void put_buf_struc();

  // Start-up: the structure the settings name (0 leaves the memory buffer).
  void open_at_startup(int structure);

  // An I/O error of the buffer file in use since the last call, if any.
  std::optional<platform::FileError> take_error();
  // The box of a pending I/O error on the main screen's window area: message, reason,
  // error beep, key wait. Returns whether there was one.
  bool report_pending_error();

  // The memory buffer again, and every file of this run deleted. Deletion failures
  // are returned, one line each.
  std::vector<std::string> close_and_remove();

 private:
  struct FileStructure {
    std::unique_ptr<platform::ScratchFile> file;
    std::unique_ptr<FileCache> cache;
  };

  bool four_slots() const { return options_.design == BufferDesign::FourSlots; }
  int create_slot_file(int structure);
  void modify_slots(const std::function<void()>& after_change, const StructurePicker& pick);

  bool leave_file();
  void attach(int structure);
  int refuse(bool interactive, const std::string& message, const std::optional<platform::FileError>& reason);
  int create_file(int structure, bool interactive);
  const SizeRung* rung_for(std::uint64_t free) const;
  void draw_menu_row(int structure, bool marked);

  Console& console_;
  Buffer& buffer_;
  platform::ScratchDirectory& directory_;
  std::string program_;
  DiskBufferOptions options_;
  bool memory_usable_;
  int struc_typ_ = 0;
  std::optional<platform::FileError> slot_reason_;
  std::vector<std::uint32_t> filesize_;
  std::vector<FileStructure> files_;  // index = structure; [0] unused
};

}  // namespace console
