#include "database/TravaDeArquivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "database/ErroDeBanco.h"

TTravaDeArquivo::TTravaDeArquivo(const QString& arquivo, const std::function<void()>& aoEsperar) {
  const QByteArray nome = QFile::encodeName(arquivo);
  // Group members share an installation: they must be able to take the lock too.
  m_descritor = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0660);
  if (m_descritor < 0)
    throw EErroDeBanco(QStringLiteral("Erro: não foi possível abrir a trava ") + arquivo + QStringLiteral(" (") +
                       QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')'));
  if (aoEsperar && ::flock(m_descritor, LOCK_EX | LOCK_NB) == 0) return;
  if (aoEsperar) {
    try {
      aoEsperar();
    } catch (...) {
      ::close(m_descritor);
      throw;
    }
  }
  while (::flock(m_descritor, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int erro = errno;
    ::close(m_descritor);
    throw EErroDeBanco(QStringLiteral("Erro: não foi possível travar ") + arquivo + QStringLiteral(" (") +
                       QString::fromLocal8Bit(std::strerror(erro)) + QLatin1Char(')'));
  }
}

TTravaDeArquivo::~TTravaDeArquivo() {
  if (m_descritor >= 0) ::close(m_descritor);  // closing lets the lock go
}
