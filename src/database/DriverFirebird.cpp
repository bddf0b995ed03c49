/*
 * Gives Qt's SQL classes a driver over Firebird's own client interface. A result asks the driver
 * for its attachment, prepares one statement there and learns from the engine where each parameter
 * and column lies in a raw message buffer. Running it writes the bound values into the input
 * buffer, then either opens a cursor or takes a single row at once; fetching fills the output
 * buffer, from which cells are turned into Qt values. A statement runs in the connection's
 * transaction, in the attachment's shared reading one, or in one of its own that it must end
 * itself. Engine failures arrive as exceptions and are turned into Qt errors here.
 */
#include "database/DriverFirebird.h"

#include <firebird/Interface.h>

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTime>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "database/AnexoDoBanco.h"
#include "database/ConsultaComTrava.h"
#include "database/LinhasTipadas.h"

using namespace Firebird;

namespace {

// Asked of the client library once, at the first call, and kept for the life of the process.
IMaster* Mestre() {
  static IMaster* mestre = fb_get_master_interface();
  return mestre;
}

// A status for one call of the engine, let go with the scope.
class TStatus : public ThrowStatusWrapper {
 public:
  // The wrapper throws FbException when a call leaves an error in it, so the calls given one stand
  // inside a try. The status must be disposed of exactly once, hence no copies.
  TStatus() : ThrowStatusWrapper(Mestre()->getStatus()) {}
  ~TStatus() { dispose(); }
  TStatus(const TStatus&) = delete;
  TStatus& operator=(const TStatus&) = delete;
};

// The engine's lines go into the database text, joined by " - ", and the SQL code into the native
// code. A code of -1 is taken as no code and left empty; a duplicate key, for instance, gives
// "-803".
QSqlError ErroDoMotor(const char* contexto, const FbException& falha, QSqlError::ErrorType tipo) {
  const intptr_t* status = falha.getStatus()->getErrors();
  const ISC_LONG codigo = isc_sqlcode(status);
  return QSqlError(QString::fromLatin1(contexto), LinhasDoMotor(status).join(QStringLiteral(" - ")), tipo,
                   codigo != -1 ? QString::number(codigo) : QString());
}

// The engine counts dates from 17 November 1858 and times in tenths of a
// millisecond.
const QDate kDiaZeroDoMotor(1858, 11, 17);
constexpr int kUtf8 = 4;  // the engine's number for the UTF-8 character set
// Blobs travel in pieces of this size.
constexpr unsigned kPedacoDoBlob = SHRT_MAX / 2;

// Where a value lies in a message and how the engine declared it.
struct TCampo {
  unsigned Tipo = 0;  // without the Null flag
  // Zero or negative: -2 means the stored integer 1234 stands for 12.34.
  int Escala = 0;
  // In bytes, not characters; for a varying text it leaves out the two-byte length in front.
  unsigned Tamanho = 0;
  // Offset of the two-byte Null indicator in the message; Dado is the offset of the value itself.
  unsigned Nulo = 0;
  unsigned Dado = 0;
  unsigned Conjunto = 0;
  bool Anulavel = true;
};

// Reads the whole layout once, in message order, so that binding and decoding each row need no
// further questions to the engine. Index i here is parameter or column i everywhere else.
std::vector<TCampo> Campos(IMessageMetadata* mensagem, ThrowStatusWrapper& status) {
  std::vector<TCampo> campos(mensagem->getCount(&status));
  for (unsigned i = 0; i < campos.size(); ++i) {
    TCampo& c = campos[i];
    c.Tipo = mensagem->getType(&status, i);
    c.Escala = mensagem->getScale(&status, i);
    c.Tamanho = mensagem->getLength(&status, i);
    c.Nulo = mensagem->getNullOffset(&status, i);
    c.Dado = mensagem->getOffset(&status, i);
    c.Conjunto = mensagem->getCharSet(&status, i);
    c.Anulavel = mensagem->isNullable(&status, i);
  }
  return campos;
}

// An integer with a negative scale is a NUMERIC or DECIMAL and is announced as a double; only
// unscaled ones stay integers. A type not listed becomes UnknownType, which Valor reads as an
// invalid value and Vincula refuses.
QMetaType::Type TipoDoQt(unsigned tipo, int escala) {
  switch (tipo) {
    case SQL_VARYING:
    case SQL_TEXT: return QMetaType::QString;
    case SQL_LONG:
    case SQL_SHORT: return escala < 0 ? QMetaType::Double : QMetaType::Int;
    case SQL_INT64: return escala < 0 ? QMetaType::Double : QMetaType::LongLong;
    case SQL_FLOAT:
    case SQL_DOUBLE: return QMetaType::Double;
    case SQL_TIMESTAMP: return QMetaType::QDateTime;
    case SQL_TYPE_TIME: return QMetaType::QTime;
    case SQL_TYPE_DATE: return QMetaType::QDate;
    case SQL_BLOB: return QMetaType::QByteArray;
    case SQL_BOOLEAN: return QMetaType::Bool;
    default: return QMetaType::UnknownType;
  }
}

// The declared digits of a scaled number by the integer that keeps it (a
// NUMERIC of up to 4 digits is a SMALLINT, up to 9 an INTEGER, beyond a BIGINT).
int DigitosDoEscalado(unsigned tipo) { return tipo == SQL_SHORT ? 4 : tipo == SQL_LONG ? 9 : 18; }

// A scaled number's stored integer as the precision policy asks for it.
QVariant Escalado(qint64 inteiro, int escala, QSql::NumericalPrecisionPolicy politica) {
  // With 12345 and scale -2, LowPrecisionInt32 and LowPrecisionInt64 give 123 and
  // LowPrecisionDouble gives 123.45. HighPrecision passes the integer and 2 decimals on without
  // going through a double, so a long number loses no digits.
  switch (politica) {
    case QSql::HighPrecision: return TextoDecimalExato(inteiro, -escala);
    case QSql::LowPrecisionInt32: return QVariant(qRound(static_cast<double>(inteiro) * std::pow(10.0, escala)));
    case QSql::LowPrecisionInt64: return QVariant(qRound64(static_cast<double>(inteiro) * std::pow(10.0, escala)));
    case QSql::LowPrecisionDouble: break;
  }
  return QVariant(static_cast<double>(inteiro) * std::pow(10.0, escala));
}

// Null of the column's kind; any number kept as a double (a float's as well
// as a scaled one's) of the kind the precision policy gives, as Qt's
// Firebird driver gave them.
QVariant Nulo(const TCampo& c, QSql::NumericalPrecisionPolicy politica) {
  // The kind must match what Escalado gives for a value of the same column, or a column would
  // change type between its Null and its filled rows. Unscaled integers keep their own type under
  // every policy.
  QMetaType::Type tipo = TipoDoQt(c.Tipo, c.Escala);
  if (tipo == QMetaType::Double) {
    switch (politica) {
      case QSql::HighPrecision: tipo = QMetaType::QString; break;
      case QSql::LowPrecisionInt32: tipo = QMetaType::Int; break;
      case QSql::LowPrecisionInt64: tipo = QMetaType::LongLong; break;
      case QSql::LowPrecisionDouble: break;
    }
  }
  return tipo == QMetaType::UnknownType ? QVariant() : QVariant(QMetaType(tipo));
}

// Null as Qt's drivers bind it: besides an empty value, a null text or byte
// array and an invalid date, time or moment.
bool NuloParaOBanco(const QVariant& valor) {
  // A QVariant may hold a null QString or an invalid date without being null itself, so its
  // content is looked at too. An empty text that is not null stays a value and is stored as an
  // empty text.
  if (!valor.isValid() || valor.isNull()) return true;
  switch (valor.typeId()) {
    case QMetaType::QString: return valor.toString().isNull();
    case QMetaType::QByteArray: return valor.toByteArray().isNull();
    case QMetaType::QDate: return !valor.toDate().isValid();
    case QMetaType::QTime: return !valor.toTime().isValid();
    case QMetaType::QDateTime: return !valor.toDateTime().isValid();
    default: return false;
  }
}

// Copied byte by byte because the buffer is plain bytes: a cast pointer could be misaligned for T
// and would break the aliasing rules. T sets how many bytes are written, so it must be exactly the
// type the engine declared for the field.
template <typename T>
void Escreve(unsigned char* dado, T valor) {
  std::memcpy(dado, &valor, sizeof valor);
}

// The counterpart of Escreve: T must have the size of the field at this offset.
template <typename T>
T Le(const unsigned char* dado) {
  T valor;
  std::memcpy(&valor, dado, sizeof valor);
  return valor;
}

// A scaled parameter from a number given as anything: through a double,
// rounded with halves up, as Qt's Firebird driver bound it.
qint64 ParaEscala(const QVariant& valor, int escala) {
  // With scale -2, 0.125 becomes floor(0.5 + 12.5) = 13, while -0.125 becomes floor(0.5 - 12.5) =
  // -12: halves go towards the greater number, not away from zero.
  return static_cast<qint64>(std::floor(0.5 + valor.toDouble() * std::pow(10.0, -escala)));
}

// Works in two ways. Forward only, the output buffer is the current row and cells are decoded when
// asked; otherwise each row is decoded whole as it is read and kept, so that the query can move
// back. Any new method that reads a cell has to serve both, as data, isNull and LinhaAtual do.
class TResultadoFirebird final : public QSqlResult {
 public:
  explicit TResultadoFirebird(const TDriverFirebird* driver) : QSqlResult(driver) {}
  ~TResultadoFirebird() override { Limpa(); }
  TResultadoFirebird(const TResultadoFirebird&) = delete;
  TResultadoFirebird& operator=(const TResultadoFirebird&) = delete;

 protected:
  bool savePrepare(const QString& sql) override;
  bool prepare(const QString& sql) override;
  bool reset(const QString& sql) override { return prepare(sql) && exec(); }
  bool exec() override;
  QVariant data(int coluna) override;
  bool isNull(int coluna) override;
  bool fetch(int linha) override;
  bool fetchFirst() override;
  bool fetchLast() override;
  bool fetchNext() override;
  bool fetchPrevious() override;
  // The engine does not tell how many rows a cursor holds before they are read; -1 is Qt's answer
  // for an unknown size.
  int size() override { return -1; }
  int numRowsAffected() override;
  QSqlRecord record() const override;
  void detachFromResultSet() override;

 public:
  // The current row's first `quantas` columns, as data() gives each.
  bool LinhaAtual(int quantas, QVariantList& valores) const;

 private:
  const TDriverFirebird* Driver() const { return static_cast<const TDriverFirebird*>(driver()); }
  bool Aberto() const { return Driver() && Driver()->isOpen() && Driver()->Anexo(); }
  // The statement and what hangs on it let go: its cursor, its own
  // transaction (committed, as a select's was), its descriptions.
  void Limpa();
  void FechaCursor();
  void TerminaPropria(bool confirma);
  ITransaction* TransacaoDoComando(ThrowStatusWrapper& status);
  bool Vincula(ThrowStatusWrapper& status, ITransaction* transacao);
  // The next row into the output buffer; false at the end or on a failure
  // (then with the error set).
  bool LeProxima();
  QVariant Valor(int coluna) const;
  QVariant LeBlob(const unsigned char* dado) const;
  // Qt's forward-only setting decides it, and each fetching method asks again: the setting has to
  // be made before the query runs, as rows read one way are not found the other way.
  bool GuardaLinhas() const { return !isForwardOnly(); }

  // The result's own hold: the attachment outlives the statement and cursor made on it even if the
  // driver closes first.
  std::shared_ptr<TAnexoDoBanco> m_anexo;
  IStatement* m_comando = nullptr;
  IMessageMetadata* m_entrada = nullptr;
  IMessageMetadata* m_saida = nullptr;
  // Means something only while m_comando is set: Limpa leaves it as it was, so whoever reads it
  // tests m_comando first.
  unsigned m_tipo = 0;
  bool m_temCursor = false;
  std::vector<TCampo> m_parametros;
  std::vector<TCampo> m_colunas;
  std::vector<unsigned char> m_bufferDeEntrada;
  std::vector<unsigned char> m_bufferDeSaida;
  QSqlRecord m_registro;
  IResultSet* m_cursor = nullptr;
  ITransaction* m_propria = nullptr;     // outside the connection's transaction
  // Not owned: it may be m_propria, the connection's or the shared reading one. Blobs of the
  // current row are opened in it.
  ITransaction* m_transacaoDasLinhas = nullptr;  // the one the rows are read in
  bool m_linhaPendente = false;  // a procedure's row, already in the buffer
  std::vector<QVariantList> m_guardadas;  // rows read, when moving back is allowed
  // Each column's Null under the precision policy it was made for: most
  // cells of a wide register row are Null, and a copy costs less than making it.
  mutable std::vector<QVariant> m_nulos;
  mutable QSql::NumericalPrecisionPolicy m_politicaDosNulos = QSql::LowPrecisionDouble;
};

// A close that succeeds gives up the interface too, so release is called only after a failure;
// doing both would let it go twice. The pointer ends null either way, which makes repeated calls
// harmless.
void TResultadoFirebird::FechaCursor() {
  if (!m_cursor) return;
  TStatus status;
  try {
    m_cursor->close(&status);
  } catch (const FbException&) {
    // Its transaction ended first: only the interface is left to let go.
    m_cursor->release();
  }
  m_cursor = nullptr;
}

// Ends only the transaction this result began; with none it does nothing. The members are cleared
// before the engine is called, so no failure below can leave them pointing at a transaction
// already given up.
void TResultadoFirebird::TerminaPropria(bool confirma) {
  if (!m_propria) return;
  ITransaction* propria = m_propria;
  m_propria = nullptr;
  if (m_transacaoDasLinhas == propria) m_transacaoDasLinhas = nullptr;
  TStatus status;
  try {
    if (confirma)
      propria->commit(&status);
    else
      propria->rollback(&status);
    // Commit and rollback release the interface when they succeed. Otherwise a rollback is tried
    // so that no locks stay behind, and release is the last resort.
    return;
  } catch (const FbException&) {
  }
  try {
    propria->rollback(&status);
  } catch (const FbException&) {
    propria->release();
  }
}

// The order matters: the cursor lives in the transaction, and cursor, transaction and statement
// all live on the attachment, so the hold on it goes last. Works on a half-prepared statement as
// well, since prepare calls it after a failure.
void TResultadoFirebird::Limpa() {
  FechaCursor();
  TerminaPropria(true);
  m_transacaoDasLinhas = nullptr;
  m_linhaPendente = false;
  m_guardadas.clear();
  m_nulos.clear();
  if (m_entrada) m_entrada->release();
  if (m_saida) m_saida->release();
  if (m_comando) {
    TStatus status;
    try {
      // Like the cursor's close, a successful free also releases the interface.
      m_comando->free(&status);
    } catch (const FbException&) {
      m_comando->release();
    }
  }
  m_entrada = m_saida = nullptr;
  m_comando = nullptr;
  m_parametros.clear();
  m_colunas.clear();
  // prepare appends to this record, so columns left here would be joined by those of the next
  // statement.
  m_registro.clear();
  m_anexo.reset();
}

// Takes the connection's transaction if there is one, then the attachment's reading one, and only
// then one of its own. The first two belong to others and are never ended by this class. Called
// both by prepare, when m_comando is still null, and by exec, and the two may get different
// transactions.
ITransaction* TResultadoFirebird::TransacaoDoComando(ThrowStatusWrapper& status) {
  if (ITransaction* daConexao = Driver()->Transacao()) {
    // Begun by the connection after this statement's own: that one is done.
    TerminaPropria(true);
    return daConexao;
  }
  // Reads taken together (TLeiturasNumaTransacao): a select runs in the
  // attachment's read-only transaction, and any statement is prepared there;
  // what is run only when it is known to be no more than a select (the
  // engine tells a select that locks its rows from one that does not only
  // when it says FOR UPDATE).
  if (!m_comando || m_tipo == isc_info_sql_stmt_select)
    if (ITransaction* leituras = m_anexo->TransacaoDasLeituras();
        leituras && (!m_comando || !TravaAoLer(lastQuery()))) {
      TerminaPropria(true);
      return leituras;
    }
  // No parameter block: the engine's default kind of transaction. It is kept from prepare to exec
  // and begun again when the statement runs after its rows were over, since a prepared statement
  // outlives the transaction it was prepared in.
  if (!m_propria) m_propria = m_anexo->Anexo()->startTransaction(&status, 0, nullptr);
  return m_propria;
}

bool TResultadoFirebird::savePrepare(const QString& sql) {
  // An EXECUTE BLOCK is kept as written, as Qt keeps it for Firebird: its
  // ":VARIAVEL" are the block's own, not parameters to bind.
  if (!sql.trimmed().startsWith(QLatin1String("EXECUTE BLOCK"), Qt::CaseInsensitive))
    return QSqlResult::savePrepare(sql);
  // The base class would drop the old bound values and keep the text; as it is bypassed here, both
  // are done by hand. TransacaoDoComando reads that text through lastQuery.
  clear();
  setQuery(sql);
  return prepare(sql);
}

bool TResultadoFirebird::prepare(const QString& sql) {
  Limpa();
  setActive(false);
  setAt(QSql::BeforeFirstRow);
  if (!Aberto()) return false;
  // Taken before TransacaoDoComando, which begins transactions on it.
  m_anexo = Driver()->Anexo();
  TStatus status;
  try {
    ITransaction* transacao = TransacaoDoComando(status);
    const QByteArray texto = sql.toUtf8();
    // The length is that of the UTF-8 bytes, not of the characters. The flag brings the
    // descriptions along with the prepare, as they are all asked for just below.
    m_comando = m_anexo->Anexo()->prepare(&status, transacao, static_cast<unsigned>(texto.size()), texto.constData(),
                                          SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    m_tipo = m_comando->getType(&status);
    // Decides in exec between opening a cursor and a plain execute, which returns at most one row,
    // as EXECUTE PROCEDURE does.
    m_temCursor = (m_comando->getFlags(&status) & IStatement::FLAG_HAS_CURSOR) != 0;
    m_entrada = m_comando->getInputMetadata(&status);
    m_saida = m_comando->getOutputMetadata(&status);
    m_parametros = Campos(m_entrada, status);
    m_colunas = Campos(m_saida, status);
    // The offsets in m_parametros and m_colunas point into these two buffers. Their sizes come
    // from the same descriptions and must not change while the statement is prepared, as the
    // engine reads and writes whole messages.
    m_bufferDeEntrada.assign(m_entrada->getMessageLength(&status), 0);
    m_bufferDeSaida.assign(m_saida->getMessageLength(&status), 0);
    for (unsigned i = 0; i < m_colunas.size(); ++i) {
      const TCampo& c = m_colunas[i];
      // The alias names the column when the select gives one; the column's own name serves
      // otherwise.
      const char* apelido = m_saida->getAlias(&status, i);
      QSqlField campo(QString::fromUtf8(apelido && *apelido ? apelido : m_saida->getField(&status, i)).simplified(),
                      QMetaType(TipoDoQt(c.Tipo, c.Escala)), QString::fromUtf8(m_saida->getRelation(&status, i)));
      // A NUMERIC(6,2) kept in an INTEGER gets length 9 and precision 2: the digits follow from
      // the integer that stores it, not from the declaration. Other columns get their length in
      // bytes.
      campo.setLength(c.Escala < 0 ? DigitosDoEscalado(c.Tipo) : static_cast<int>(c.Tamanho));
      campo.setPrecision(std::abs(c.Escala));
      campo.setRequiredStatus(c.Anulavel ? QSqlField::Optional : QSqlField::Required);
      // Firebird marks a nullable column in the lowest bit of the type, which TCampo keeps apart;
      // here it is put back, so a nullable VARCHAR is 449 and not 448.
      campo.setSqlType(static_cast<int>(c.Tipo | (c.Anulavel ? 1u : 0u)));
      m_registro.append(campo);
    }
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Could not prepare statement", falha, QSqlError::StatementError));
    Limpa();
    return false;
  }
  // Tells the fetching methods and record whether rows may be asked for. A procedure counts as a
  // select even when it returns no columns.
  setSelect(m_temCursor || m_tipo == isc_info_sql_stmt_select || m_tipo == isc_info_sql_stmt_exec_procedure);
  return true;
}

// Fills the input buffer from Qt's bound values, by position. It must get the very transaction the
// statement will run in, because blobs are created in it. Returns false with the error set, or
// lets an engine exception go up to exec.
bool TResultadoFirebird::Vincula(ThrowStatusWrapper& status, ITransaction* transacao) {
  const QList<QVariant>& valores = boundValues();
  if (valores.size() > static_cast<qsizetype>(m_parametros.size())) {
    setLastError(QSqlError(QStringLiteral("Parameter mismatch, expected %1, got %2 parameters")
                               .arg(m_parametros.size())
                               .arg(valores.size()),
                           QString(), QSqlError::StatementError));
    return false;
  }
  unsigned char* buffer = m_bufferDeEntrada.data();
  for (unsigned i = 0; i < m_parametros.size(); ++i) {
    const TCampo& p = m_parametros[i];
    // Fewer values than parameters is accepted, the rest being bound as Null; more than there are
    // was refused above.
    const QVariant valor = static_cast<qsizetype>(i) < valores.size() ? valores.at(i) : QVariant();
    unsigned char* dado = buffer + p.Dado;
    const bool nulo = NuloParaOBanco(valor);
    // The engine reads -1 as Null and 0 as a value. A Null for a parameter that takes none falls
    // through to the switch and is written as the type's conversion of an empty value, such as 0
    // or an empty text.
    Escreve<short>(buffer + p.Nulo, nulo && p.Anulavel ? -1 : 0);
    if (nulo && p.Anulavel) continue;
    switch (p.Tipo) {
      case SQL_INT64:
        Escreve<qint64>(dado, p.Escala < 0 ? ParaEscala(valor, p.Escala) : valor.toLongLong());
        break;
      case SQL_LONG:
        Escreve<qint32>(dado, p.Escala < 0 ? static_cast<qint32>(ParaEscala(valor, p.Escala)) : valor.toInt());
        break;
      case SQL_SHORT:
        Escreve<short>(dado, static_cast<short>(p.Escala < 0 ? ParaEscala(valor, p.Escala) : valor.toInt()));
        break;
      case SQL_FLOAT: Escreve<float>(dado, static_cast<float>(valor.toDouble())); break;
      case SQL_DOUBLE: Escreve<double>(dado, valor.toDouble()); break;
      case SQL_TIMESTAMP: {
        const QDateTime momento = valor.toDateTime();
        ISC_TIMESTAMP t;
        t.timestamp_date = static_cast<ISC_DATE>(kDiaZeroDoMotor.daysTo(momento.date()));
        // Milliseconds since midnight times ten: 00:00:01.500 is 1500 ms and goes as 15000. The
        // date part counts days, 18 November 1858 being 1.
        t.timestamp_time = static_cast<ISC_TIME>(QTime(0, 0).msecsTo(momento.time()) * 10);
        Escreve(dado, t);
        break;
      }
      case SQL_TYPE_TIME: Escreve<ISC_TIME>(dado, static_cast<ISC_TIME>(QTime(0, 0).msecsTo(valor.toTime()) * 10)); break;
      case SQL_TYPE_DATE: Escreve<ISC_DATE>(dado, static_cast<ISC_DATE>(kDiaZeroDoMotor.daysTo(valor.toDate()))); break;
      case SQL_VARYING: {
        // Cut to the parameter's bytes, as Qt's Firebird driver did.
        const QByteArray bytes = valor.toString().toUtf8();
        // A varying text is its two-byte length followed by that many bytes.
        const auto tamanho = static_cast<unsigned short>(std::min<qsizetype>(bytes.size(), p.Tamanho));
        Escreve(dado, tamanho);
        std::memcpy(dado + sizeof tamanho, bytes.constData(), tamanho);
        break;
      }
      case SQL_TEXT: {
        // Padded with blanks or cut to exactly the field's bytes, so the copy below neither reads
        // past the array nor leaves old bytes in the buffer: "AB" in five bytes becomes "AB" and
        // three blanks.
        const QByteArray bytes = valor.toString().toUtf8().leftJustified(p.Tamanho, ' ', true);
        std::memcpy(dado, bytes.constData(), p.Tamanho);
        break;
      }
      case SQL_BLOB: {
        const QByteArray bytes = valor.toByteArray();
        ISC_QUAD id{};
        // The engine fills in id, which is all the message carries. The contents must be written
        // and the blob closed before the statement runs.
        IBlob* blob = m_anexo->Anexo()->createBlob(&status, transacao, &id, 0, nullptr);
        try {
          // 40000 bytes go in pieces of 16383, 16383 and 7234. An empty array makes a blob without
          // any piece.
          for (qsizetype feito = 0; feito < bytes.size(); feito += kPedacoDoBlob)
            blob->putSegment(&status, static_cast<unsigned>(std::min<qsizetype>(bytes.size() - feito, kPedacoDoBlob)),
                             bytes.constData() + feito);
          blob->close(&status);
        } catch (...) {
          // close releases the blob only when it succeeds. The exception goes on to exec, which
          // reports it and ends the statement's own transaction.
          blob->release();
          throw;
        }
        Escreve(dado, id);
        break;
      }
      case SQL_BOOLEAN: Escreve<FB_BOOLEAN>(dado, valor.toBool() ? FB_TRUE : FB_FALSE); break;
      default:
        // Reached only with something to write: a Null for a nullable parameter of such a type was
        // already bound above.
        setLastError(QSqlError(QStringLiteral("Unknown datatype %1").arg(p.Tipo), QString(), QSqlError::StatementError));
        return false;
    }
  }
  return true;
}

// May run many times for one prepare: what the previous run left, its cursor, pending row and kept
// rows, is dropped first, while the statement, layouts and buffers are used again.
bool TResultadoFirebird::exec() {
  if (!Aberto() || !m_comando) return false;
  setActive(false);
  setAt(QSql::BeforeFirstRow);
  FechaCursor();
  m_linhaPendente = false;
  m_guardadas.clear();
  TStatus status;
  try {
    ITransaction* transacao = TransacaoDoComando(status);
    if (!Vincula(status, transacao)) return false;
    // Set before any row is read, as LeBlob opens the row's blobs in it.
    m_transacaoDasLinhas = transacao;
    if (m_temCursor) {
      m_cursor = m_comando->openCursor(&status, transacao, m_entrada, m_bufferDeEntrada.data(), m_saida, 0);
    } else {
      m_comando->execute(&status, transacao, m_entrada, m_bufferDeEntrada.data(), m_saida,
                         m_colunas.empty() ? nullptr : m_bufferDeSaida.data());
      // Without a cursor the row is already in the output buffer; LeProxima hands it out once
      // instead of asking the engine.
      m_linhaPendente = !m_colunas.empty();
      // A statement without rows is complete here, so outside the connection's transaction its
      // work is committed at once. One that counts as a select keeps its transaction until the
      // rows are over or the result is let go, because its blobs are still to be read.
      if (!isSelect()) TerminaPropria(true);
    }
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Unable to execute query", falha, QSqlError::UnknownError));
    FechaCursor();
    // Rolls back only a transaction of its own. The connection's stays open, for its owner to
    // decide.
    TerminaPropria(false);
    return false;
  }
  setActive(true);
  return true;
}

// Each call overwrites the row in the output buffer, so whatever is needed of the old row must
// have been decoded before.
bool TResultadoFirebird::LeProxima() {
  if (m_linhaPendente) {
    m_linhaPendente = false;
    return true;
  }
  if (!m_cursor) {
    // A procedure's row was the only one.
    TerminaPropria(true);
    return false;
  }
  TStatus status;
  try {
    // Failures throw, so any other answer means that there are no more rows.
    if (m_cursor->fetchNext(&status, m_bufferDeSaida.data()) == IStatus::RESULT_OK) return true;
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Could not fetch next item", falha, QSqlError::StatementError));
    FechaCursor();
    return false;
  }
  // The rows are over: a transaction of their own has nothing left to do.
  FechaCursor();
  TerminaPropria(true);
  return false;
}

QVariant TResultadoFirebird::LeBlob(const unsigned char* dado) const {
  // Valor and LinhaAtual are const, yet a failed read has to leave its error on the result.
  auto* eu = const_cast<TResultadoFirebird*>(this);
  ISC_QUAD id = Le<ISC_QUAD>(dado);
  TStatus status;
  IBlob* blob = nullptr;
  try {
    // Must be the transaction the row was read in, still open. This is why rows that are kept have
    // their blobs read at once and not when asked.
    blob = m_anexo->Anexo()->openBlob(&status, m_transacaoDasLinhas, &id, 0, nullptr);
    QByteArray bytes;
    char pedaco[kPedacoDoBlob];
    for (;;) {
      unsigned lidos = 0;
      const int resultado = blob->getSegment(&status, sizeof pedaco, pedaco, &lidos);
      // RESULT_SEGMENT means the piece was filled and the segment has more, so reading goes on;
      // any answer besides these two ends the blob.
      if (resultado != IStatus::RESULT_OK && resultado != IStatus::RESULT_SEGMENT) break;
      bytes.append(pedaco, lidos);
    }
    blob->close(&status);
    return bytes;
  } catch (const FbException& falha) {
    if (blob) blob->release();
    eu->setLastError(ErroDoMotor("Unable to read BLOB", falha, QSqlError::StatementError));
    return QVariant();
  }
}

// Decodes one cell of the row now in the output buffer; the caller has already checked the
// column's range.
QVariant TResultadoFirebird::Valor(int coluna) const {
  const TCampo& c = m_colunas[static_cast<size_t>(coluna)];
  const unsigned char* buffer = m_bufferDeSaida.data();
  const QSql::NumericalPrecisionPolicy politica = numericalPrecisionPolicy();
  if (c.Anulavel && Le<short>(buffer + c.Nulo) != 0) {
    // Made at the first Null of a statement and again if the query's precision policy changes, as
    // the policy decides the kind of the Nulls.
    if (m_nulos.size() != m_colunas.size() || m_politicaDosNulos != politica) {
      m_nulos.clear();
      m_nulos.reserve(m_colunas.size());
      for (const TCampo& campo : m_colunas) m_nulos.push_back(Nulo(campo, politica));
      m_politicaDosNulos = politica;
    }
    return m_nulos[static_cast<size_t>(coluna)];
  }
  const unsigned char* dado = buffer + c.Dado;
  switch (c.Tipo) {
    case SQL_VARYING: {
      const auto tamanho = Le<unsigned short>(dado);
      return QString::fromUtf8(reinterpret_cast<const char*>(dado + sizeof tamanho), tamanho);
    }
    case SQL_TEXT: {
      // A CHAR(3) holding "AB" arrives as 12 bytes, "AB" and ten blanks; 12 / 4 = 3 keeps "AB" and
      // one blank, the column's declared width. Other character sets are not cut.
      QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dado), c.Tamanho);
      // Through UTF-8 a CHAR(n) comes padded with blanks to four bytes a character.
      if (c.Conjunto == kUtf8 && texto.size() > static_cast<qsizetype>(c.Tamanho / 4)) texto.truncate(c.Tamanho / 4);
      return texto;
    }
    case SQL_INT64: {
      const auto n = Le<qint64>(dado);
      // The precision policy touches scaled numbers only; a plain integer keeps its type.
      return c.Escala < 0 ? Escalado(n, c.Escala, politica) : QVariant(static_cast<qlonglong>(n));
    }
    case SQL_LONG: {
      const auto n = Le<qint32>(dado);
      return c.Escala < 0 ? Escalado(n, c.Escala, politica) : QVariant(static_cast<int>(n));
    }
    case SQL_SHORT: {
      const auto n = Le<short>(dado);
      return c.Escala < 0 ? Escalado(n, c.Escala, politica) : QVariant(static_cast<int>(n));
    }
    case SQL_FLOAT: return QVariant(static_cast<double>(Le<float>(dado)));
    case SQL_DOUBLE: return QVariant(Le<double>(dado));
    case SQL_TIMESTAMP: {
      const auto t = Le<ISC_TIMESTAMP>(dado);
      // From tenths of a millisecond to milliseconds, the last digit dropped: 15005 becomes 1500
      // ms.
      return QDateTime(kDiaZeroDoMotor.addDays(t.timestamp_date),
                       QTime(0, 0).addMSecs(static_cast<int>(t.timestamp_time / 10)));
    }
    case SQL_TYPE_TIME: return QTime(0, 0).addMSecs(static_cast<int>(Le<ISC_TIME>(dado) / 10));
    case SQL_TYPE_DATE: return kDiaZeroDoMotor.addDays(Le<ISC_DATE>(dado));
    case SQL_BLOB: return LeBlob(dado);
    case SQL_BOOLEAN: return QVariant(*dado != 0);
    default: return QVariant();
  }
}

// Both of Qt's positions outside the rows are negative, so either counts as standing before row 0.
// The forward-only path therefore tests AfterLastRow by itself, or it would go on reading after
// the end.
bool TResultadoFirebird::fetchNext() {
  if (!isActive() || !isSelect()) return false;
  if (GuardaLinhas()) return fetch(at() < 0 ? 0 : at() + 1);
  if (at() == QSql::AfterLastRow || !LeProxima()) return false;
  setAt(at() < 0 ? 0 : at() + 1);
  return true;
}

bool TResultadoFirebird::fetch(int linha) {
  if (!isActive() || !isSelect() || linha < 0) return false;
  if (!GuardaLinhas()) {
    // Forward only: the row asked for is the current one or one ahead.
    if (linha == at()) return true;
    // No endless recursion: forward only, fetchNext reads for itself and does not come back here.
    // For a row behind the current one the loop does not run and the comparison below gives false.
    while (at() < linha)
      if (!fetchNext()) return false;
    return at() == linha;
  }
  // Reads only what is not kept yet: with rows 0 and 1 kept, asking for row 4 reads rows 2, 3 and
  // 4. If the rows end earlier the position stays, and those read remain kept.
  while (static_cast<int>(m_guardadas.size()) <= linha) {
    if (!LeProxima()) return false;
    QVariantList valores;
    valores.reserve(static_cast<qsizetype>(m_colunas.size()));
    // All columns at once, since the next read overwrites the buffer and the end of the rows may
    // end the transaction the blobs need.
    for (int i = 0; i < static_cast<int>(m_colunas.size()); ++i) valores << Valor(i);
    m_guardadas.push_back(std::move(valores));
  }
  setAt(linha);
  return true;
}

bool TResultadoFirebird::fetchFirst() { return at() == 0 || fetch(0); }

// With the size unknown, the last row is found by stepping until a fetch fails, which reads and
// keeps every remaining row.
bool TResultadoFirebird::fetchLast() {
  if (!isActive() || !isSelect()) return false;
  int ultima = -1;
  while (fetch(at() < 0 ? 0 : at() + 1)) ultima = at();
  if (ultima < 0) return false;
  if (GuardaLinhas()) {
    setAt(ultima);
    return true;
  }
  // Forward only, the search has used the rows up and there is no going back to the last one.
  return false;
}

bool TResultadoFirebird::fetchPrevious() { return GuardaLinhas() && at() > 0 && fetch(at() - 1); }

QVariant TResultadoFirebird::data(int coluna) {
  if (coluna < 0 || coluna >= static_cast<int>(m_colunas.size()) || at() < 0) return QVariant();
  if (GuardaLinhas()) return m_guardadas.at(static_cast<size_t>(at())).at(coluna);
  return Valor(coluna);
}

// Saves a data call for each cell. It answers only when `quantas` is the exact number of columns,
// and then appends to `valores` without emptying it; on false the list is untouched.
bool TResultadoFirebird::LinhaAtual(int quantas, QVariantList& valores) const {
  if (!isActive() || !isSelect() || at() < 0 || quantas != static_cast<int>(m_colunas.size())) return false;
  if (GuardaLinhas()) {
    valores.append(m_guardadas.at(static_cast<size_t>(at())));
    return true;
  }
  for (int i = 0; i < quantas; ++i) valores.append(Valor(i));
  return true;
}

bool TResultadoFirebird::isNull(int coluna) {
  if (coluna < 0 || coluna >= static_cast<int>(m_colunas.size()) || at() < 0) return true;
  if (GuardaLinhas()) return m_guardadas.at(static_cast<size_t>(at())).at(coluna).isNull();
  const TCampo& c = m_colunas[static_cast<size_t>(coluna)];
  // Reads the indicator alone, so asking about a blob column does not open the blob.
  return c.Anulavel && Le<short>(m_bufferDeSaida.data() + c.Nulo) != 0;
}

// Asks the engine for the statement's counters and picks the one that fits its kind. A procedure
// that inserted 2 rows and updated 3 gives 5. Statements of other kinds, and a reply without the
// counter, give -1.
int TResultadoFirebird::numRowsAffected() {
  if (!m_comando) return -1;
  unsigned char quais;
  bool soma = false;
  switch (m_tipo) {
    case isc_info_sql_stmt_select: quais = isc_info_req_select_count; break;
    case isc_info_sql_stmt_update: quais = isc_info_req_update_count; break;
    case isc_info_sql_stmt_delete: quais = isc_info_req_delete_count; break;
    case isc_info_sql_stmt_insert: quais = isc_info_req_insert_count; break;
    case isc_info_sql_stmt_exec_procedure:
      quais = 0;
      soma = true;  // whatever it inserted, updated and deleted
      break;
    default: return -1;
  }
  const unsigned char pedido[] = {isc_info_sql_records};
  unsigned char resposta[64] = {};
  TStatus status;
  try {
    m_comando->getInfo(&status, sizeof pedido, pedido, sizeof resposta, resposta);
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Could not get statement info", falha, QSqlError::StatementError));
    return -1;
  }
  int linhas = -1;
  // The reply opens with one byte for the item and two for its length, skipped here. Then each
  // counter comes as a byte naming it, a two-byte length and the number, lowest byte first: a
  // length of 4 and the bytes 3, 0, 0, 0 mean 3 rows.
  for (const unsigned char* p = resposta + 3; p < resposta + sizeof resposta && *p != isc_info_end;) {
    const unsigned char item = *p++;
    const auto tamanho = static_cast<short>(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), 2));
    p += 2;
    const int valor = static_cast<int>(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), tamanho));
    p += tamanho;
    if (soma && (item == isc_info_req_insert_count || item == isc_info_req_update_count ||
                 item == isc_info_req_delete_count))
      linhas = (linhas < 0 ? 0 : linhas) + valor;
    else if (!soma && item == quais)
      return valor;
  }
  return linhas;
}

QSqlRecord TResultadoFirebird::record() const {
  if (!isActive() || !isSelect()) return QSqlRecord();
  return m_registro;
}

// Qt calls this when a query is finished but not destroyed. The statement stays prepared, and the
// next exec finds or begins a transaction again.
void TResultadoFirebird::detachFromResultSet() {
  FechaCursor();
  TerminaPropria(true);
}

}  // namespace

// The result class is visible only inside this file, so other code reaches LinhaAtual through
// here. A query of another driver fails the cast and gives false, leaving the caller to read the
// cells by Qt's usual way.
bool LinhaDoDriverFirebird(const QSqlQuery& consulta, int quantas, QVariantList& valores) {
  const auto* resultado = dynamic_cast<const TResultadoFirebird*>(consulta.result());
  return resultado && resultado->LinhaAtual(quantas, valores);
}

TDriverFirebird::TDriverFirebird() = default;

TDriverFirebird::~TDriverFirebird() { close(); }

// Qt acts on these answers: with positional placeholders and no named ones, it rewrites ":NOME" as
// "?" before prepare sees the text, and the values come by position, as Vincula expects.
bool TDriverFirebird::hasFeature(DriverFeature recurso) const {
  switch (recurso) {
    case Transactions:
    case PreparedQueries:
    case PositionalPlaceholders:
    case Unicode:
    case BLOB:
    case LowPrecisionNumbers:
      return true;
    default:
      return false;
  }
}

bool TDriverFirebird::open(const QString& banco, const QString& usuario, const QString& senha, const QString&, int,
                           const QString&) {
  // The attachment it holds, if it is the same, stays while it is taken again.
  const std::shared_ptr<TAnexoDoBanco> anterior = m_anexo;
  // Ends any transaction and leaves the old attachment before another is entered, so Entra and Sai
  // stay paired even when open is called on an open driver.
  close();
  QStringList erro;
  // On failure the pointer is null and `erro` holds the lines to show; the driver is then left
  // closed.
  m_anexo = TAnexoDoBanco::Toma(banco, usuario, senha, erro);
  if (!m_anexo) {
    setLastError(QSqlError(QStringLiteral("Error opening database"), erro.join(QStringLiteral(" - ")),
                           QSqlError::ConnectionError));
    setOpenError(true);
    return false;
  }
  m_anexo->Entra();
  setOpen(true);
  setOpenError(false);
  return true;
}

// The transaction is rolled back while the attachment is still held, and the borrowed one is only
// forgotten, not ended. Changes not committed by now are lost. Does no harm when already closed.
void TDriverFirebird::close() {
  if (m_transacao) rollbackTransaction();
  m_emprestada = nullptr;
  if (m_anexo) m_anexo->Sai();
  m_anexo.reset();
  if (isOpen()) setOpen(false);
  setOpenError(false);
}

QSqlResult* TDriverFirebird::createResult() const { return new TResultadoFirebird(this); }

// One transaction at a time: a second begin is refused instead of nested. Results already prepared
// move to it at their next exec, through TransacaoDoComando.
bool TDriverFirebird::beginTransaction() {
  if (!isOpen() || !m_anexo || m_transacao) return false;
  TStatus status;
  try {
    m_transacao = m_anexo->Anexo()->startTransaction(&status, 0, nullptr);
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Could not start transaction", falha, QSqlError::TransactionError));
    return false;
  }
  return true;
}

bool TDriverFirebird::commitTransaction() {
  if (!isOpen() || !m_transacao) return false;
  TStatus status;
  try {
    m_transacao->commit(&status);
  } catch (const FbException& falha) {
    // Refused (a deferred check, a commit trigger): still open, with its
    // changes and locks, for rollbackTransaction to end.
    setLastError(ErroDoMotor("Unable to commit transaction", falha, QSqlError::TransactionError));
    return false;
  }
  // Cleared only once the commit succeeded, which also released the interface.
  m_transacao = nullptr;
  return true;
}

bool TDriverFirebird::rollbackTransaction() {
  if (!m_transacao) return false;
  ITransaction* transacao = m_transacao;
  // Unlike in a commit, forgotten before the attempt: whatever the engine answers, the driver is
  // out of the transaction and may begin another.
  m_transacao = nullptr;
  TStatus status;
  try {
    transacao->rollback(&status);
  } catch (const FbException& falha) {
    setLastError(ErroDoMotor("Unable to rollback transaction", falha, QSqlError::TransactionError));
    // A rollback that failed has not released the interface, so it is done here.
    transacao->release();
    // Neither committed nor rolled back, it keeps its locks: the attachment
    // goes with those that hold it, and the next connection attaches anew.
    if (m_anexo) m_anexo->Abandona();
    return false;
  }
  return true;
}
