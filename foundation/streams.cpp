/*
 * Implements streams that stop working after their first error, which Status and ErrorInfo keep.
 * DosFileStream turns dos calls into that scheme. BufferedStream holds one window of its source:
 * BufStart is the source offset of Buffer[0], BufPos the current place and BufLen the number of
 * valid bytes. Reads, writes and seeks stay inside the window while it serves them; otherwise
 * FillBuffer flushes it and loads another. Changed bytes reach the source through Flush, which
 * also runs before a size query, a truncation and destruction.
 */
#include "foundation/streams.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/cp437.h"

void StreamBase::Error(uint16_t code, uint16_t info) {
  if (Status != stOk) return;
  Status = code;
  ErrorInfo = info;
}

std::string StreamBase::ErrorText() const {
  std::string text;
  switch (Status) {
    case stInitError:
      text = "Erreur à l'initialisation. "_cp;
      break;
    case stReadError:
    case stWriteError:
      text = "Erreur en cours d'utilisation. "_cp;
      break;
    case stError:
      text = "Erreur générale. "_cp;
      break;
    default:
      break;
  }
  // These codes lie above the 0 to 31 that DosErrorText knows, so DosFileStream can join both
  // texts without naming the cause twice.
  if (ErrorInfo == eiNoMemory) text += "Mémoire insuffisante. "_cp;
  if (ErrorInfo == eiOutOfBounds) text += "Sortie des limites. "_cp;
  return text;
}

void StreamBase::Read(void* buffer, uint16_t count) {
  std::memset(buffer, 0, count);
}

void StreamBase::CopyFrom(StreamBase& source, int32_t count) {
  constexpr int32_t kChunk = 2048;
  std::unique_ptr<uint8_t[]> chunk(new (std::nothrow) uint8_t[kChunk]);
  if (!chunk) {
    Error(stError, eiNoMemory);
    return;
  }
  // With 3000 bytes left and count 5000 the loop moves 2048, then 952. A failed file source
  // answers 0 and -1, which makes 1 here, so the loop has to test source.OK() as well.
  int32_t remaining = source.GetSize() - source.GetPos();
  while (count > 0 && remaining > 0 && OK() && source.OK()) {
    uint16_t n = uint16_t(std::min({kChunk, remaining, count}));
    source.Read(chunk.get(), n);
    if (!source.OK()) break;
    Write(chunk.get(), n);
    count -= n;
    remaining -= n;
  }
  if (!source.OK()) Error(source.Status, source.ErrorInfo);
}

std::string DosErrorText(uint16_t code) {
  static const char* const kTexts[32] = {
      "",
      "Numéro de fonction invalide.",
      "Fichier non trouvé.",
      "Chemin non trouvé.",
      "Trop de fichiers ouverts.",
      "Accès refusé.",
      "Handle incorrect.",
      "Bloc de contrôle mémoire détruit.",
      "Mémoire insuffisante.",
      "Adresse de zone incorrecte.",
      "Mauvais environnement.",
      "Format incorrect.",
      "Code d'accès incorrect.",
      "Donnée incorrecte.",
      "",
      "Référence de disque incorrecte.",
      "Tentative de destruction du répertoire courant.",
      "Périphériques différents.",
      "Plus de fichiers.",
      "Disque protégé contre l'écriture.",
      "Unité inconnue.",
      "Disque pas prêt.",
      "Commande incorrecte.",
      "Erreur de mémoire.",
      "Longueur de structure incorrecte.",
      "Erreur de positionnement du pointeur de fichier.",
      "Disque non formaté.",
      "Secteur non trouvé.",
      "Plus de papier dans l'imprimante.",
      "Erreur d'écriture.",
      "Erreur de lecture.",
      "Erreur liée au matériel.",
  };
  if (code >= 32) return "";
  return cp437::FromUtf8(kTexts[code]);
}

DosFileStream::DosFileStream(const std::string& fileName, uint16_t openMode) {
  std::string full = dos::FullPath(fileName);
  for (char& c : full)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  size_t cut = full.find_last_of('/');
  Dir = cut == std::string::npos ? std::string() : full.substr(0, cut + 1);
  std::string base = cut == std::string::npos ? full : full.substr(cut + 1);
  // The last dot counts: "/DATA/A.B.TXT" gives Dir "/DATA/", Name "A.B" and Ext ".TXT".
  size_t dot = base.rfind('.');
  Name = dot == std::string::npos ? base : base.substr(0, dot);
  Ext = dot == std::string::npos ? std::string() : base.substr(dot);
  uint8_t access = uint8_t(openMode & 0x03);
  dos::OpenMode mode = access == 1 ? dos::kWrite : access == 2 ? dos::kReadWrite : dos::kRead;
  dos::Handle h = 0;
  // Opens the name as given, because the capitals in full may not match the file on a
  // case-sensitive host.
  uint16_t code = dos::Open(fileName, mode, h);
  if (code != dos::kOk) {
    Error(stInitError, code);
    Handle = 0;
    return;
  }
  Handle = h;
}

DosFileStream::~DosFileStream() {
  if (Handle != 0) dos::Close(Handle);
}

std::string DosFileStream::ErrorText() const {
  return StreamBase::ErrorText() + DosErrorText(ErrorInfo);
}

int32_t DosFileStream::GetPos() {
  if (Status != stOk) return -1;
  uint64_t pos = 0;
  uint16_t code = dos::Seek(Handle, 0, dos::kFromCurrent, pos);
  if (code == dos::kOk && pos > uint64_t(INT32_MAX)) code = dos::kSeekError;
  if (code != dos::kOk) {
    Error(stError, code);
    return -1;
  }
  return int32_t(pos);
}

int32_t DosFileStream::GetSize() {
  if (Status != stOk) return 0;
  uint64_t here = 0, end = 0, back = 0;
  // The end is found by moving there, so the old position is kept in here and restored before the
  // size is judged.
  uint16_t code = dos::Seek(Handle, 0, dos::kFromCurrent, here);
  if (code == dos::kOk) code = dos::Seek(Handle, 0, dos::kFromEnd, end);
  if (code == dos::kOk) code = dos::Seek(Handle, int64_t(here), dos::kFromStart, back);
  // Stream positions are 32-bit: a larger file is refused as a seek error, never cut short.
  if (code == dos::kOk && end > uint64_t(INT32_MAX)) code = dos::kSeekError;
  if (code != dos::kOk) {
    Error(stError, code);
    return 0;
  }
  return int32_t(end);
}

void DosFileStream::Read(void* buffer, uint16_t count) {
  if (Status != stOk) return;
  uint32_t got = 0;
  uint16_t code = dos::Read(Handle, buffer, count, got);
  if (code != dos::kOk) {
    Error(stReadError, code);
    // Whatever a failed read delivered is discarded: with got at 0 the whole buffer is zeroed.
    // Without an error, 4 bytes of 10 leave bytes 4 to 9 zero.
    got = 0;
  }
  if (got < count) std::memset(static_cast<uint8_t*>(buffer) + got, 0, count - got);
}

void DosFileStream::Write(const void* buffer, uint16_t count) {
  if (Status != stOk) return;
  uint32_t written = 0;
  uint16_t code = dos::Write(Handle, buffer, count, written);
  if (code != dos::kOk)
    Error(stWriteError, code);
  else if (written < count)
    Error(stWriteError, dos::kWriteFault);  // disk full
}

void DosFileStream::Seek(int32_t pos) {
  if (Status != stOk) return;
  int32_t size = GetSize();
  // GetSize answers 0 on failure, and clamping to that would aim the seek at the start of the
  // file.
  if (Status != stOk) return;
  pos = std::clamp(pos, int32_t(0), size);
  uint64_t at = 0;
  uint16_t code = dos::Seek(Handle, pos, dos::kFromStart, at);
  if (code != dos::kOk) Error(stError, code);
}

void DosFileStream::Truncate() {
  if (Status != stOk) return;
  uint16_t code = dos::Truncate(Handle);
  if (code != dos::kOk) Error(stWriteError, code);
}

BufferedStream::BufferedStream(std::unique_ptr<StreamBase> source, uint16_t bufferSize)
    : Source(std::move(source)) {
  Buffer.reset(new (std::nothrow) uint8_t[bufferSize == 0 ? 1 : bufferSize]);
  if (!Buffer || !Source) {
    Error(stInitError, eiNoMemory);
    return;
  }
  BufferSize = bufferSize;
}

BufferedStream::~BufferedStream() {
  BufferedStream::Flush();
}

bool BufferedStream::OK() const {
  return Status == stOk && Source && Source->OK();
}

std::string BufferedStream::ErrorText() const {
  if (Status != stOk || !Source) return StreamBase::ErrorText();
  return Source->ErrorText();
}

void BufferedStream::Flush() {
  if (!Dirty || !OK()) return;
  // Filling the window may have left the source at the window's end, so it goes back to BufStart
  // before the write.
  Source->Seek(int32_t(BufStart));
  Source->Write(Buffer.get(), BufLen);
  Dirty = false;
}

int32_t BufferedStream::GetSize() {
  Flush();
  return Source ? Source->GetSize() : 0;
}

void BufferedStream::FillBuffer(int32_t pos) {
  Flush();
  if (!OK()) return;
  // Taken after Flush, since the flushed bytes may have lengthened the source.
  int32_t size = Source->GetSize();
  pos = std::clamp(pos, int32_t(0), size);
  Source->Seek(pos);
  Source->Read(Buffer.get(), uint16_t(std::min<int32_t>(BufferSize, size - pos)));
  BufStart = uint32_t(pos);
  BufPos = 0;
  // The distance the source moved tells how many bytes are valid. With BufferSize 512, a size of
  // 700 and pos 600, 100 bytes are asked, the source then stands at 700 and BufLen becomes 100.
  int32_t now = Source->OK() ? Source->GetPos() : pos;
  BufLen = uint16_t(std::clamp<int32_t>(now - pos, 0, BufferSize));
}

void BufferedStream::Read(void* buffer, uint16_t count) {
  if (!OK()) return;
  if (count > BufferSize) {
    Error(stError, eiOutOfBounds);
    return;
  }
  // With BufPos 500 and BufLen 512, a count of 20 finds 12 bytes, so a new window starts at the
  // current position and no byte is skipped.
  if (BufLen - BufPos < count) FillBuffer(GetPos());
  if (!OK()) {
    std::memset(buffer, 0, count);
    return;
  }
  uint16_t n = std::min<uint16_t>(count, uint16_t(BufLen - BufPos));
  std::memcpy(buffer, Buffer.get() + BufPos, n);
  std::memset(static_cast<uint8_t*>(buffer) + n, 0, count - n);
  BufPos = uint16_t(BufPos + n);
  if (n == 0 && count > 0) Error(stReadError, eiOutOfBounds);
}

void BufferedStream::Seek(int32_t pos) {
  if (!OK()) return;
  // The end of the window is included, so that appending goes on without a reload.
  if (pos >= int32_t(BufStart) && pos <= int32_t(BufStart + BufLen))
    BufPos = uint16_t(pos - int32_t(BufStart));
  else
    FillBuffer(pos);
}

void BufferedStream::Write(const void* buffer, uint16_t count) {
  if (!OK()) return;
  if (count > BufferSize) {
    Error(stError, eiOutOfBounds);
    return;
  }
  // A refill starts at the current position with BufPos 0, which makes room as count is at most
  // BufferSize. It also loads the bytes already there, so a later Flush puts back those that were
  // not overwritten.
  if (uint32_t(BufPos) + count > BufferSize) FillBuffer(GetPos());
  if (!OK()) return;
  std::memcpy(Buffer.get() + BufPos, buffer, count);
  BufPos = uint16_t(BufPos + count);
  if (BufLen < BufPos) BufLen = BufPos;
  Dirty = true;
}

void BufferedStream::Truncate() {
  Flush();
  if (!OK()) return;
  int32_t pos = GetPos();
  // Flush may leave the source at the window's end, while the cut belongs at the current position.
  Source->Seek(pos);
  Source->Truncate();
  // The window restarts where the stream now ends, so GetPos stays put.
  BufStart = uint32_t(pos);
  BufPos = BufLen = 0;
}
