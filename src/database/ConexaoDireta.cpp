/*
 * Runs SQL through Firebird's own client interface instead of the Qt driver, turning QVariant
 * parameters into message bytes and message bytes back into values. A call first attaches if
 * needed, then picks a transaction (the open one, or a short one of its own), prepares or reuses
 * the statement by its text, binds, runs and reads. TDados holds the state the calls share: the
 * attachment, the current transaction, the prepared statements and the listener told when a
 * transaction starts or ends. Protegido surrounds the running of statements, so a failure lets go
 * of the cursor and the short transaction and comes out as EErroDeBanco. A transaction opened by
 * IniciaTransacao is left open by statement failures; it ends through Confirma, Desfaz or the
 * destruction of the object.
 */
#include "database/ConexaoDireta.h"
#include "database/TransacaoSemEspera.h"

#include <firebird/Interface.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>

#include "database/AnexoDoBanco.h"
#include "database/ErroDeBanco.h"

using namespace Firebird;

namespace {

// The master interface is fetched on the first call and kept for the life of the process; status
// vectors and the date utilities are obtained from it.
IMaster* Mestre() {
  static IMaster* mestre = fb_get_master_interface();
  return mestre;
}

[[noreturn]] void Lanca(const FbException& erro) { throw EErroDeBanco(TextoDoStatusDoMotor(erro.getStatus()->getErrors())); }

// A decimal text ("-1234.5600", "+.5", "7.") as an integer with `casas`
// decimals, read without copies; halves away from zero. False when it is no
// number or does not fit.
bool EscaladoDoTexto(QStringView texto, int casas, qint64& resultado) {
  // Up to 18 decimals can be held because 10^18 still fits a qint64; 10^19 does not.
  if (casas < 0 || casas > 18) return false;
  qsizetype i = 0;
  // The sign is set aside and the digits are gathered as a positive number, so that rounding up at
  // the end moves away from zero for negative values too.
  const bool negativo = !texto.isEmpty() && texto.front() == QLatin1Char('-');
  if (!texto.isEmpty() && (texto.front() == QLatin1Char('-') || texto.front() == QLatin1Char('+'))) ++i;
  qint64 n = 0;
  bool digito = false;
  // Appends one digit as n * 10 + d and returns false on overflow. After a false, n may hold a
  // wrapped value, so callers must give up at once.
  const auto junta = [&n](int d) {
    return !__builtin_mul_overflow(n, qint64{10}, &n) && !__builtin_add_overflow(n, qint64{d}, &n);
  };
  for (; i < texto.size() && texto.at(i) != QLatin1Char('.'); ++i) {
    const char16_t c = texto.at(i).unicode();
    if (c < u'0' || c > u'9' || !junta(c - u'0')) return false;
    digito = true;
  }
  // Counts the decimals seen, including those beyond `casas`. With casas = 2, "2.675" gathers 267,
  // the 5 sets `sobe`, and the result is 268.
  int lidas = 0;
  bool sobe = false;
  if (i < texto.size()) {  // the point
    for (++i; i < texto.size(); ++i, ++lidas) {
      const char16_t c = texto.at(i).unicode();
      if (c < u'0' || c > u'9') return false;
      digito = true;
      if (lidas < casas) {
        if (!junta(c - u'0')) return false;
      } else if (lidas == casas) {
        // Only the first dropped digit decides the rounding; later ones are just checked to be
        // digits. So "0.0049" with two decimals gives 0, not 1.
        sobe = c >= u'5';
      }
    }
  }
  // Refuses texts with no digit at all, such as "", "-" or ".", while "7." and ".5" pass.
  if (!digito) return false;
  // Pads missing decimals with zeros: "1.5" with casas = 4 goes from 15 to 150, 1500 and 15000.
  for (; lidas < casas; ++lidas)
    if (!junta(0)) return false;
  if (sobe && __builtin_add_overflow(n, qint64{1}, &n)) return false;
  resultado = negativo ? -n : n;
  return true;
}

// A number given as text, an integer or a double, as an integer with
// `casas` decimals; halves away from zero. False when it is no number or
// does not fit.
bool Escalado(const QVariant& valor, int casas, qint64& resultado) {
  // A double is scaled in binary and then rounded, which absorbs its representation error: 4.35 *
  // 100 is 434.99999999999994 and becomes 435.
  if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
    const double d = valor.toDouble() * std::pow(10.0, casas);
    // The limit lies just under 2^63 (about 9.223e18), since llround has no defined result for a
    // value outside its range. NaN and infinities are refused here as well.
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return false;
    resultado = std::llround(d);
    return true;
  }
  // Integers and texts share the exact decimal path, so neither passes through a double.
  const QString texto = valor.toString();
  return EscaladoDoTexto(QStringView(texto).trimmed(), casas, resultado);
}

// One kind of value per kind of column: texts as VARCHAR of the same byte
// length, integers of any size as BIGINT of the same scale, floating numbers
// as DOUBLE PRECISION; the engine converts on the way.
void Uniformiza(ThrowStatusWrapper& status, IMetadataBuilder& construtor, unsigned i, unsigned tipo) {
  // Only the type changes; the byte length stays as declared, and a VARCHAR carries its real
  // length in front of the text. Types not named in this function pass through unchanged.
  if (tipo == SQL_TEXT) construtor.setType(&status, i, SQL_VARYING);
  // The scale is left alone: a NUMERIC stored in a SMALLINT or INTEGER keeps its decimals while
  // its integer travels in 8 bytes.
  if (tipo == SQL_SHORT || tipo == SQL_LONG) {
    construtor.setType(&status, i, SQL_INT64);
    construtor.setLength(&status, i, sizeof(ISC_INT64));
  }
  if (tipo == SQL_FLOAT) {
    construtor.setType(&status, i, SQL_DOUBLE);
    construtor.setLength(&status, i, sizeof(double));
  }
}

}  // namespace

// An unknown column and a row out of range both give an invalid QVariant, which is also what a
// Null cell gives; callers can't tell these cases apart here.
QVariant TConexaoDireta::TLinhas::Valor(int linha, const QString& coluna) const {
  const int i = Coluna(coluna);
  if (i < 0 || linha < 0 || linha >= static_cast<int>(Valores.size())) return QVariant();
  return Valores[static_cast<std::size_t>(linha)].at(i);
}

// A statement prepared once, with the messages its values travel in. Texts
// go in and come out as VARCHAR, numbers of the integer types as BIGINT of
// the same scale, so one conversion serves every column of a kind.
struct TComandoPreparado {
  // These three interfaces are owned by this object and released in its destructor, so it must be
  // destroyed while the attachment is still held.
  IStatement* Comando = nullptr;
  IMessageMetadata* Entrada = nullptr;
  IMessageMetadata* Saida = nullptr;
  std::vector<unsigned> TiposDeEntrada;  // as the engine declared them
  // Needed beside the message types because those were made uniform: only the declared type tells
  // an INTEGER from a BIGINT, or a CHAR from a VARCHAR.
  std::vector<unsigned> TiposDeSaida;
  std::vector<unsigned> LargurasDeSaida;  // of the declared CHAR columns, in characters
  std::vector<unsigned> CaracteresDeSaida;  // of every declared text column
  std::vector<int> EscalasDeSaida;          // as declared: below 0 for a scaled number
  QStringList ColunasComoEscritas;          // Colunas before the upper case
  QStringList Colunas;
  bool TemCursor = false;
  // One buffer serves every run of the statement and each binding overwrites it, so two runs of
  // the same statement can't overlap between binding and execution.
  std::vector<unsigned char> BufferDeEntrada;
  // Where and how each value is bound (Entrada's, read once: a batch binds
  // the same statement thousands of times).
  struct TParametro {
    // Nulo and Dado are byte offsets into the message, for the null indicator and the value. Tipo,
    // Largura and Escala describe the uniform message, with the scale negative for decimals.
    unsigned Nulo, Dado, Tipo, Largura;
    int Escala;
  };
  std::vector<TParametro> Parametros;
  std::vector<unsigned char> BufferDeSaida;
  // Where and how each column comes (Saida's, read once: a register row has
  // some 270 columns, and asking the engine costs a call each).
  struct TColunaDeSaida {
    unsigned Nulo, Dado, Tipo;
    int Escala;
  };
  std::vector<TColunaDeSaida> ColunasDeSaida;

  ~TComandoPreparado() {
    if (Entrada) Entrada->release();
    if (Saida) Saida->release();
    if (Comando) Comando->release();
  }
};

struct TConexaoDireta::TDados {
  QString Banco, Usuario, Senha;
  // Shared with every other connection of the process to the same database.
  std::shared_ptr<TAnexoDoBanco> Compartilhado;
  // Borrowed from Compartilhado and never released here; it is valid as long as that shared
  // pointer is held.
  IAttachment* Anexo = nullptr;
  ITransaction* Transacao = nullptr;
  // Goes up at each start and isn't reset at the end, so two transactions of this object don't
  // share a number.
  quint64 NumeroDaTransacao = 0;
  QHash<QString, std::shared_ptr<TComandoPreparado>> Comandos;
  // The savepoint commands, prepared once per attachment: a batch sets and
  // releases one for every worker.
  QHash<QByteArray, IStatement*> ComandosDaTransacao;
  IUtil* Util = Mestre()->getUtilInterface();
  // Receives the transaction when one starts and nullptr when it ends, before the commit or
  // rollback is asked for.
  std::function<void(ITransaction*)> AoMudar;

  // The transaction ends for whoever runs in it before it is committed or
  // rolled back.
  ITransaction* TiraTransacao() {
    // Clears the member before calling the listener, which therefore already finds no open
    // transaction. The caller becomes responsible for ending the returned one; a second call
    // returns nullptr, so ending twice does nothing.
    ITransaction* transacao = Transacao;
    Transacao = nullptr;
    if (transacao && AoMudar) AoMudar(nullptr);
    return transacao;
  }

  // The order matters: statements are released and the open transaction rolled back while the
  // attachment is still in use, and only then is it left through Sai.
  ~TDados() {
    ThrowStatusWrapper status(Mestre()->getStatus());
    Comandos.clear();
    for (IStatement* comando : std::as_const(ComandosDaTransacao)) comando->release();
    ComandosDaTransacao.clear();
    // An exception must not leave a destructor, so a failed rollback is swallowed.
    try {
      if (Transacao) Transacao->rollback(&status);
    } catch (const FbException&) {
    }
    Transacao = nullptr;
    status.dispose();
    if (Compartilhado) Compartilhado->Sai();
  }

  // A transaction for one statement run outside any: read-only for a select.
  ITransaction* Propria(ThrowStatusWrapper& status, bool leitura) {
    // With no parameter block the engine applies its default transaction, which may write.
    if (!leitura) return Anexo->startTransaction(&status, 0, nullptr);
    // Read committed with record versions: a row being changed by someone else is read in its last
    // committed version. With nowait, a conflict is reported at once instead of blocking.
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_nowait};
    return Anexo->startTransaction(&status, sizeof tpb, tpb);
  }

  // `guarda`: kept for the attachment's later runs of the same text.
  std::shared_ptr<TComandoPreparado> Prepara(ThrowStatusWrapper& status, ITransaction* transacao, const QString& sql,
                                             bool guarda = true);
  void Vincula(TComandoPreparado& c, const QVariantList& parametros) const;
  QVariantList LeLinha(const TComandoPreparado& c) const;
  void ComandoDaTransacao(const char* sql);
};

namespace {

// Null as the Qt driver binds it: besides an empty QVariant, a null text or
// byte array and an invalid date or time; so both roads store the same rows.
bool NuloParaOBanco(const QVariant& valor) {
  // QVariant's own null test doesn't look inside the value in Qt 6, so a null QString or an
  // invalid date needs the type checks below. An empty but non-null text is not Null here.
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

}  // namespace

namespace {

// What a failed statement leaves: its cursor and the transaction of its own
// it ran in, let go without a second failure hiding the first.
void Abandona(IResultSet* cursor, ITransaction* propria) {
  // Uses a status of its own because the caller's still describes the first failure. Either
  // argument may be nullptr when that resource was never obtained.
  ThrowStatusWrapper limpeza(Mestre()->getStatus());
  try {
    if (cursor) cursor->release();
    if (propria) propria->rollback(&limpeza);
  } catch (const FbException&) {
  }
  limpeza.dispose();
}

// Runs a statement's work; then commits the transaction of its own it ran
// in, if any. On failure that transaction and the cursor are let go and the
// engine's text is thrown.
template <typename F>
void Protegido(ITransaction*& propria, IResultSet*& cursor, F&& trabalho) {
  // `propria` and `cursor` are references because the work itself fills them in; their values at
  // the moment of failure tell what has to be let go. When `propria` stays null, the statement ran
  // in a transaction owned elsewhere, which is neither committed nor rolled back here.
  ThrowStatusWrapper status(Mestre()->getStatus());
  try {
    trabalho(status);
    if (propria) {
      propria->commit(&status);
      // A successful commit also gives up the interface, so the pointer must not be used again.
      propria = nullptr;
    }
  } catch (const FbException& erro) {
    // The text is built first, before the cleanup and the disposal of the status, and thrown last.
    const EErroDeBanco texto(TextoDoStatusDoMotor(erro.getStatus()->getErrors()));
    Abandona(cursor, propria);
    status.dispose();
    throw texto;
  } catch (...) {
    // Reached by errors raised in this code rather than by the engine, such as Vincula refusing a
    // value; they are passed on unchanged after the same cleanup.
    Abandona(cursor, propria);
    status.dispose();
    throw;
  }
  status.dispose();
}

}  // namespace

std::shared_ptr<TComandoPreparado> TConexaoDireta::TDados::Prepara(ThrowStatusWrapper& status,
                                                                  ITransaction* transacao, const QString& sql,
                                                                  bool guarda) {
  // The key is the exact text, so a difference in spacing prepares another statement. A kept
  // statement is also returned when `guarda` is false; that flag only decides whether a new one is
  // stored. A statement prepared in one transaction can run in a later one of the same attachment.
  const auto preparado = Comandos.constFind(sql);
  if (preparado != Comandos.constEnd()) return *preparado;
  auto c = std::make_shared<TComandoPreparado>();
  const QByteArray texto = sql.toUtf8();
  // Prefetching brings the column and parameter descriptions with the prepare, so the questions
  // asked below need no further trips to a server.
  c->Comando = Anexo->prepare(&status, transacao, static_cast<unsigned>(texto.size()), texto.constData(),
                              SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
  // Tells whether rows come through a cursor or the statement is simply executed; Consulta and
  // ConsultaTipada choose their path by it.
  c->TemCursor = (c->Comando->getFlags(&status) & IStatement::FLAG_HAS_CURSOR) != 0;

  // The engine's description is copied into a builder, changed there and turned into the message
  // actually used. The intermediate interfaces are released as soon as they have served.
  IMessageMetadata* entrada = c->Comando->getInputMetadata(&status);
  IMetadataBuilder* construtor = entrada->getBuilder(&status);
  for (unsigned i = 0; i < entrada->getCount(&status); ++i) {
    const unsigned tipo = entrada->getType(&status, i);
    c->TiposDeEntrada.push_back(tipo);
    Uniformiza(status, *construtor, i, tipo);
  }
  entrada->release();
  c->Entrada = construtor->getMetadata(&status);
  construtor->release();
  c->BufferDeEntrada.assign(c->Entrada->getMessageLength(&status), 0);
  // Offsets must come from the rebuilt message: widening a SMALLINT to 8 bytes moves everything
  // after it.
  for (unsigned i = 0; i < c->Entrada->getCount(&status); ++i)
    c->Parametros.push_back({c->Entrada->getNullOffset(&status, i), c->Entrada->getOffset(&status, i),
                             c->Entrada->getType(&status, i), c->Entrada->getLength(&status, i),
                             c->Entrada->getScale(&status, i)});

  IMessageMetadata* saida = c->Comando->getOutputMetadata(&status);
  construtor = saida->getBuilder(&status);
  for (unsigned i = 0; i < saida->getCount(&status); ++i) {
    const unsigned tipo = saida->getType(&status, i);
    c->TiposDeSaida.push_back(tipo);
    // Through UTF-8 a CHAR(n) travels as 4n bytes padded with blanks.
    c->LargurasDeSaida.push_back(tipo == SQL_TEXT ? saida->getLength(&status, i) / 4 : 0);
    // A VARCHAR gets its character count here but 0 in LargurasDeSaida, because it comes without
    // padding and needs no cut. A CHAR(10) described as 40 bytes gives 10 in both.
    c->CaracteresDeSaida.push_back(tipo == SQL_TEXT || tipo == SQL_VARYING ? saida->getLength(&status, i) / 4 : 0);
    c->EscalasDeSaida.push_back(saida->getScale(&status, i));
    // The alias names the column when there is one; otherwise the field name of the table does.
    const char* apelido = saida->getAlias(&status, i);
    c->ColunasComoEscritas << QString::fromUtf8(apelido && *apelido ? apelido : saida->getField(&status, i));
    c->Colunas << c->ColunasComoEscritas.constLast().toUpper();
    Uniformiza(status, *construtor, i, tipo);
  }
  saida->release();
  c->Saida = construtor->getMetadata(&status);
  construtor->release();
  c->BufferDeSaida.assign(c->Saida->getMessageLength(&status), 0);
  for (unsigned i = 0; i < c->Saida->getCount(&status); ++i)
    c->ColunasDeSaida.push_back({c->Saida->getNullOffset(&status, i), c->Saida->getOffset(&status, i),
                                 c->Saida->getType(&status, i), c->Saida->getScale(&status, i)});
  // Stored only after everything above succeeded, so a failed prepare leaves no half-built entry
  // and the next call tries again.
  if (guarda) Comandos.insert(sql, c);
  return c;
}

void TConexaoDireta::TDados::Vincula(TComandoPreparado& c, const QVariantList& parametros) const {
  const auto quantos = static_cast<unsigned>(c.Parametros.size());
  // Checked before anything is written, since the loop reads one value per parameter by position.
  if (static_cast<unsigned>(parametros.size()) != quantos)
    throw EErroDeBanco(QStringLiteral("Erro: o comando pede %1 valores e recebeu %2").arg(quantos).arg(parametros.size()));
  unsigned char* buffer = c.BufferDeEntrada.data();
  // Each null indicator is rewritten on every binding, so nothing from the previous run remains in
  // force. For a Null only the indicator is set; the old data bytes stay and are not read.
  for (unsigned i = 0; i < quantos; ++i) {
    const TComandoPreparado::TParametro& p = c.Parametros[i];
    const QVariant& valor = parametros.at(static_cast<int>(i));
    auto* nulo = reinterpret_cast<short*>(buffer + p.Nulo);
    unsigned char* dado = buffer + p.Dado;
    if (NuloParaOBanco(valor)) {
      *nulo = -1;
      continue;
    }
    *nulo = 0;
    const unsigned tipo = p.Tipo;
    // Refuses a value that can't be converted, naming its parameter counted from 1.
    const auto recusa = [&] {
      throw EErroDeBanco(QStringLiteral("Erro: valor inválido para o parâmetro %1: %2").arg(i + 1).arg(valor.toString()));
    };
    switch (tipo) {
      case SQL_VARYING: {
        // Through UTF-8 a column of n characters takes 4n bytes: a longer
        // text keeps its first n characters, as a dataset cuts it.
        const unsigned largura = p.Largura;
        QString caracteres = valor.toString();
        const int maximo = static_cast<int>(largura / 4);
        if (caracteres.size() > maximo) {
          int corte = maximo;
          // QString counts UTF-16 units, so the cut may fall inside a surrogate pair; stepping
          // back one unit drops the whole character instead of half of it. With maximo = 3, a text
          // of two letters and then a pair is cut to the two letters.
          if (corte > 0 && caracteres.at(corte - 1).isHighSurrogate()) --corte;
          caracteres.truncate(corte);
        }
        const QByteArray texto = caracteres.toUtf8();
        if (static_cast<unsigned>(texto.size()) > largura) recusa();
        // A VARCHAR in a message is a two-byte length followed by the bytes, with no terminator.
        // memcpy avoids depending on the alignment of the offset.
        const auto tamanho = static_cast<unsigned short>(texto.size());
        std::memcpy(dado, &tamanho, sizeof tamanho);
        std::memcpy(dado + sizeof tamanho, texto.constData(), tamanho);
        break;
      }
      case SQL_INT64: {
        // A blank text is no number: Null, as a dataset stores it.
        if (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()) {
          *nulo = -1;
          break;
        }
        qint64 n = 0;
        // The engine's scale is negative, so -2 asks for two decimals: "1234.5" is stored as
        // 123450. The range of a narrower column is checked by the engine when it converts from
        // BIGINT.
        if (!Escalado(valor, -p.Escala, n)) recusa();
        std::memcpy(dado, &n, sizeof n);
        break;
      }
      case SQL_DOUBLE: {
        bool ok = false;
        const double d = valor.toDouble(&ok);
        // Unlike in the integer case above, a blank text is refused here, because it doesn't
        // convert to a double.
        if (!ok) recusa();
        std::memcpy(dado, &d, sizeof d);
        break;
      }
      case SQL_TYPE_DATE: {
        // A QDateTime bound to a DATE column loses its time of day.
        const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        if (!data.isValid()) recusa();
        const ISC_DATE d = Util->encodeDate(static_cast<unsigned>(data.year()), static_cast<unsigned>(data.month()),
                                            static_cast<unsigned>(data.day()));
        std::memcpy(dado, &d, sizeof d);
        break;
      }
      case SQL_TIMESTAMP: {
        // A plain date bound to a TIMESTAMP column becomes midnight of that day.
        const QDateTime momento = valor.typeId() == QMetaType::QDate ? QDateTime(valor.toDate(), QTime(0, 0))
                                                                     : valor.toDateTime();
        if (!momento.isValid()) recusa();
        ISC_TIMESTAMP t;
        const QDate data = momento.date();
        const QTime hora = momento.time();
        t.timestamp_date = Util->encodeDate(static_cast<unsigned>(data.year()), static_cast<unsigned>(data.month()),
                                            static_cast<unsigned>(data.day()));
        // The engine counts fractions of a second in ten-thousandths, so 250 ms is passed as 2500.
        t.timestamp_time = Util->encodeTime(static_cast<unsigned>(hora.hour()), static_cast<unsigned>(hora.minute()),
                                            static_cast<unsigned>(hora.second()),
                                            static_cast<unsigned>(hora.msec()) * 10);
        std::memcpy(dado, &t, sizeof t);
        break;
      }
      case SQL_TYPE_TIME: {
        const QTime hora = valor.toTime();
        if (!hora.isValid()) recusa();
        const ISC_TIME t = Util->encodeTime(static_cast<unsigned>(hora.hour()), static_cast<unsigned>(hora.minute()),
                                            static_cast<unsigned>(hora.second()),
                                            static_cast<unsigned>(hora.msec()) * 10);
        std::memcpy(dado, &t, sizeof t);
        break;
      }
      case SQL_BOOLEAN: {
        const FB_BOOLEAN b = valor.toBool() ? FB_TRUE : FB_FALSE;
        std::memcpy(dado, &b, sizeof b);
        break;
      }
      // Kinds that Uniformiza leaves alone and that have no case above, blobs among them, end here
      // instead of being bound wrongly.
      default:
        throw EErroDeBanco(QStringLiteral("Erro: tipo de parâmetro %1 não suportado").arg(tipo));
    }
  }
}

// Decodes the row now in the output buffer into values that own their data, so the next fetch may
// overwrite the buffer.
QVariantList TConexaoDireta::TDados::LeLinha(const TComandoPreparado& c) const {
  const unsigned char* buffer = c.BufferDeSaida.data();
  QVariantList linha;
  linha.reserve(static_cast<int>(c.TiposDeSaida.size()));
  for (unsigned i = 0; i < c.TiposDeSaida.size(); ++i) {
    const TComandoPreparado::TColunaDeSaida& coluna = c.ColunasDeSaida[i];
    // Any non-zero indicator is taken as Null and gives an invalid QVariant, keeping the cell's
    // place in the row.
    if (*reinterpret_cast<const short*>(buffer + coluna.Nulo) != 0) {
      linha << QVariant();
      continue;
    }
    const unsigned char* dado = buffer + coluna.Dado;
    const unsigned declarado = c.TiposDeSaida[i];
    switch (coluna.Tipo) {
      case SQL_VARYING: {
        unsigned short tamanho = 0;
        std::memcpy(&tamanho, dado, sizeof tamanho);
        QString texto = QString::fromUtf8(reinterpret_cast<const char*>(dado + sizeof tamanho), tamanho);
        // A CHAR(n) is its n characters, as the column declares.
        if (c.LargurasDeSaida[i] > 0 && texto.size() > static_cast<int>(c.LargurasDeSaida[i]))
          texto.truncate(static_cast<int>(c.LargurasDeSaida[i]));
        linha << texto;
        break;
      }
      case SQL_INT64: {
        qint64 n = 0;
        std::memcpy(&n, dado, sizeof n);
        const int escala = coluna.Escala;
        // A scaled number becomes exact text: 123450 with scale -2 gives "1234.50". Unscaled ones
        // follow the declared width, a 64-bit variant for BIGINT and an int for the smaller types.
        if (escala < 0)
          linha << TextoDecimalExato(n, -escala);
        else if (declarado == SQL_INT64)
          linha << QVariant(static_cast<qlonglong>(n));
        else
          linha << QVariant(static_cast<int>(n));
        break;
      }
      case SQL_DOUBLE: {
        double d = 0;
        std::memcpy(&d, dado, sizeof d);
        linha << d;
        break;
      }
      case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, dado, sizeof d);
        unsigned ano = 0, mes = 0, dia = 0;
        Util->decodeDate(d, &ano, &mes, &dia);
        linha << QDate(static_cast<int>(ano), static_cast<int>(mes), static_cast<int>(dia));
        break;
      }
      case SQL_TIMESTAMP: {
        ISC_TIMESTAMP t;
        std::memcpy(&t, dado, sizeof t);
        unsigned ano = 0, mes = 0, dia = 0, h = 0, min = 0, s = 0, fracao = 0;
        Util->decodeDate(t.timestamp_date, &ano, &mes, &dia);
        Util->decodeTime(t.timestamp_time, &h, &min, &s, &fracao);
        // Ten-thousandths become milliseconds by integer division, so a stored fraction of 1239
        // reads as 123 ms.
        linha << QDateTime(QDate(static_cast<int>(ano), static_cast<int>(mes), static_cast<int>(dia)),
                           QTime(static_cast<int>(h), static_cast<int>(min), static_cast<int>(s),
                                 static_cast<int>(fracao / 10)));
        break;
      }
      case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, dado, sizeof t);
        unsigned h = 0, min = 0, s = 0, fracao = 0;
        Util->decodeTime(t, &h, &min, &s, &fracao);
        linha << QTime(static_cast<int>(h), static_cast<int>(min), static_cast<int>(s), static_cast<int>(fracao / 10));
        break;
      }
      case SQL_BOOLEAN:
        linha << QVariant(*dado != 0);
        break;
      default:
        throw EErroDeBanco(QStringLiteral("Erro: tipo de coluna %1 não suportado").arg(declarado));
    }
  }
  return linha;
}

// Runs a command without parameters or rows in the open transaction, preparing it on first use.
// Outside a transaction it throws, as a savepoint exists only within one.
void TConexaoDireta::TDados::ComandoDaTransacao(const char* sql) {
  if (!Transacao) throw EErroDeBanco(QStringLiteral("Erro: savepoint fora de uma transação"));
  ThrowStatusWrapper status(Mestre()->getStatus());
  try {
    const QByteArray texto(sql);
    // operator[] adds a null entry for a new text, and the reference lets the prepared statement
    // be written straight into it.
    IStatement*& comando = ComandosDaTransacao[texto];
    if (!comando)
      comando = Anexo->prepare(&status, Transacao, static_cast<unsigned>(texto.size()), texto.constData(),
                               SQL_DIALECT_V6, 0);
    comando->execute(&status, Transacao, nullptr, nullptr, nullptr, nullptr);
  } catch (const FbException& erro) {
    // A statement that failed to prepare is not kept.
    const auto vazio = ComandosDaTransacao.constFind(QByteArray(sql));
    // Removes the null entry left by a failed prepare; the destructor calls release() on every
    // entry and would otherwise go through a null pointer. A statement that prepared but failed to
    // run has a pointer and stays.
    if (vazio != ComandosDaTransacao.constEnd() && !*vazio) ComandosDaTransacao.remove(QByteArray(sql));
    status.dispose();
    Lanca(erro);
  }
  status.dispose();
}

// ---------------------------------------------------------------------------

TConexaoDireta::TConexaoDireta(const QString& banco, const QString& usuario, const QString& senha)
    : m_dados(std::make_unique<TDados>()) {
  // Only keeps the login; nothing is attached until the first call that needs the database. An
  // empty user becomes SYSDBA, while the password is kept as given.
  m_dados->Banco = banco;
  AnotaServidorDaConexao(banco);
  m_dados->Usuario = usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
  m_dados->Senha = senha;
}

// The listener is told here because the destructor of TDados, which does the rollback afterwards,
// doesn't call it.
TConexaoDireta::~TConexaoDireta() {
  // Rolled back with the rest of it; nobody runs in it from now on.
  if (m_dados && m_dados->Transacao && m_dados->AoMudar) m_dados->AoMudar(nullptr);
}

bool TConexaoDireta::Conectada() const { return m_dados->Anexo != nullptr; }

void TConexaoDireta::Conecta() {
  // Makes repeated calls harmless, so every public operation that needs the attachment can begin
  // with Conecta().
  if (m_dados->Anexo) return;
  QStringList erro;
  std::shared_ptr<TAnexoDoBanco> anexo = TAnexoDoBanco::Toma(m_dados->Banco, m_dados->Usuario, m_dados->Senha, erro);
  if (!anexo) throw EErroDeBanco(TextoDoMotorEmPortugues(erro.join(QLatin1Char('\n'))));
  // Paired with Sai() in the destructor of TDados. It comes after the null check, so a failed
  // attachment leaves nothing to undo.
  anexo->Entra();
  m_dados->Compartilhado = std::move(anexo);
  m_dados->Anexo = m_dados->Compartilhado->Anexo();
}

TConexaoDireta::TLinhas TConexaoDireta::Consulta(const QString& sql, const QVariantList& parametros) {
  Conecta();
  TDados& d = *m_dados;
  TLinhas linhas;
  ITransaction* propria = nullptr;
  IResultSet* cursor = nullptr;
  Protegido(propria, cursor, [&](ThrowStatusWrapper& status) {
    std::shared_ptr<TComandoPreparado> c;
    // Inside reads taken together (TLeiturasNumaTransacao), the attachment's
    // read-only transaction is the one of a select's own.
    ITransaction* leituras = d.Transacao ? nullptr : d.Compartilhado->TransacaoDasLeituras();
    {
      // Picks the open transaction first, then the shared one for reads, and opens a read-only one
      // of its own only when neither exists. `propria` is set inside the expression so that
      // Protegido can end it.
      ITransaction* paraPreparar =
          d.Transacao ? d.Transacao : leituras ? leituras : (propria = d.Propria(status, true));
      c = d.Prepara(status, paraPreparar, sql);
    }
    // A write with RETURNING needs a transaction that may write.
    if (!d.Transacao && !c->TemCursor && (propria || leituras)) {
      // Whether the statement has a cursor is known only after preparing, so a read-only
      // transaction may already be open; it is swapped for one that may write before anything
      // runs.
      if (propria) propria->rollback(&status);
      propria = d.Propria(status, false);
    }
    // `propria` comes before `leituras` because a statement without a cursor got its own writable
    // transaction just above, even inside grouped reads.
    ITransaction* transacao = d.Transacao ? d.Transacao : propria ? propria : leituras;
    d.Vincula(*c, parametros);
    linhas.Colunas = c->Colunas;
    if (c->TemCursor) {
      cursor = c->Comando->openCursor(&status, transacao, c->Entrada, c->BufferDeEntrada.data(), c->Saida, 0);
      // Every fetch fills the same buffer, and LeLinha turns it into values before the next one.
      // An engine error throws instead of ending the loop as if the rows were over.
      while (cursor->fetchNext(&status, c->BufferDeSaida.data()) == IStatus::RESULT_OK)
        linhas.Valores.push_back(d.LeLinha(*c));
      cursor->close(&status);
      // Closing has already given up the cursor; clearing the pointer keeps Protegido from
      // releasing it again if the commit fails.
      cursor = nullptr;
    } else {
      c->Comando->execute(&status, transacao, c->Entrada, c->BufferDeEntrada.data(), c->Saida,
                          c->BufferDeSaida.data());
      // Without a cursor the output message holds a single row, read whenever the statement
      // declares output columns.
      if (!c->TiposDeSaida.empty()) linhas.Valores.push_back(d.LeLinha(*c));
    }
  });
  return linhas;
}

namespace {

// The typed kind of a column as the engine declared it; nothing for a kind
// the typed rows do not keep.
std::optional<TLinhasTipadas::TTipo> TipoTipado(unsigned declarado, int escala) {
  using T = TLinhasTipadas::TTipo;
  // Decides by the declared type, since the message no longer tells INTEGER from BIGINT. A
  // negative scale makes any integer type Escalado, so a NUMERIC column is the same kind whatever
  // its storage size.
  switch (declarado) {
    case SQL_TEXT:
    case SQL_VARYING: return T::Texto;
    case SQL_SHORT:
    case SQL_LONG: return escala < 0 ? T::Escalado : T::Inteiro;
    case SQL_INT64: return escala < 0 ? T::Escalado : T::InteiroLongo;
    case SQL_FLOAT:
    case SQL_DOUBLE: return T::Duplo;
    case SQL_TYPE_DATE: return T::Data;
    case SQL_TYPE_TIME: return T::Hora;
    case SQL_TIMESTAMP: return T::Momento;
    case SQL_BOOLEAN: return T::Logico;
    default: return std::nullopt;
  }
}

// The engine counts a date's days from 17 November 1858, Julian day 2400001,
// and a time in ten-thousandths of a second.
constexpr qint64 kDiaJulianoDoMotor = 2400001;
constexpr qint64 kMsPorDia = 86400000;

}  // namespace

std::optional<TLinhasTipadas> TConexaoDireta::ConsultaTipada(const QString& sql, const QVariantList& parametros,
                                                            const TEscolhaDasColunas& escolha) {
  Conecta();
  TDados& d = *m_dados;
  ITransaction* propria = nullptr;
  // Not kept prepared: let go after its cursor, even when reading fails.
  std::shared_ptr<TComandoPreparado> c;
  // This pointer and the statement above are declared outside the work so that the cursor can
  // still be released, and before the statement, when the work throws.
  IResultSet* cursor = nullptr;
  std::optional<TLinhasTipadas> linhas;
  Protegido(propria, cursor, [&](ThrowStatusWrapper& status) {
    ITransaction* transacao = d.Transacao ? d.Transacao : (propria = d.Propria(status, true));
    c = d.Prepara(status, transacao, sql, false);
    // Where each cell lies in the message, read once for every row.
    struct TLugar {
      unsigned Nulo, Dado, Tipo;
    };
    std::vector<TLugar> lugares;
    std::vector<TLinhasTipadas::TColunaTipada> colunas;
    // A statement without a cursor, or with a column of another kind, is never executed here:
    // `linhas` stays empty, and the caller can run it another way without repeating its effects.
    bool tipada = c->TemCursor;
    for (unsigned i = 0; tipada && i < c->TiposDeSaida.size(); ++i) {
      const std::optional<TLinhasTipadas::TTipo> tipo = TipoTipado(c->TiposDeSaida[i], c->EscalasDeSaida[i]);
      if (!tipo) {
        tipada = false;
        break;
      }
      // Turns the engine's scale into a count of decimals: -2 becomes 2, and 0 or a positive scale
      // becomes 0.
      colunas.push_back({c->ColunasComoEscritas.at(int(i)), *tipo, -c->EscalasDeSaida[i] > 0 ? -c->EscalasDeSaida[i] : 0,
                         static_cast<int>(c->CaracteresDeSaida[i])});
      lugares.push_back({c->Saida->getNullOffset(&status, i), c->Saida->getOffset(&status, i), c->Saida->getType(&status, i)});
    }
    if (tipada) {
      // Runs before the columns are moved into `linhas`, the last moment they can be changed. The
      // fetch loop still makes one call per entry of `lugares`, in the order of the columns.
      if (escolha) escolha(colunas);
      d.Vincula(*c, parametros);
      linhas.emplace(std::move(colunas));
      cursor = c->Comando->openCursor(&status, transacao, c->Entrada, c->BufferDeEntrada.data(), c->Saida, 0);
      const unsigned char* buffer = c->BufferDeSaida.data();
      while (cursor->fetchNext(&status, c->BufferDeSaida.data()) == IStatus::RESULT_OK) {
        linhas->NovaLinha();
        for (const TLugar& lugar : lugares) {
          if (*reinterpret_cast<const short*>(buffer + lugar.Nulo) != 0) {
            linhas->PoeNula();
            continue;
          }
          const unsigned char* dado = buffer + lugar.Dado;
          switch (lugar.Tipo) {
            case SQL_VARYING: {
              unsigned short tamanho = 0;
              std::memcpy(&tamanho, dado, sizeof tamanho);
              // Passes the UTF-8 bytes as they lie in the buffer, including the blanks that pad a
              // CHAR; the column's character count was given with its description.
              linhas->PoeTexto(reinterpret_cast<const char*>(dado + sizeof tamanho), tamanho);
              break;
            }
            case SQL_INT64: {
              qint64 n = 0;
              std::memcpy(&n, dado, sizeof n);
              // The stored integer goes in without its scale: 12.34 in a column of two decimals is
              // 1234.
              linhas->PoeNumero(n);
              break;
            }
            case SQL_DOUBLE: {
              double x = 0;
              std::memcpy(&x, dado, sizeof x);
              linhas->PoeDuplo(x);
              break;
            }
            case SQL_TYPE_DATE: {
              ISC_DATE dia;
              std::memcpy(&dia, dado, sizeof dia);
              // The engine's day 40587, 1 January 1970, becomes Julian day 2440588. Dates before
              // the engine's day zero are negative and work the same way.
              linhas->PoeNumero(kDiaJulianoDoMotor + dia);
              break;
            }
            case SQL_TYPE_TIME: {
              ISC_TIME hora;
              std::memcpy(&hora, dado, sizeof hora);
              // Ten-thousandths of a second become milliseconds: noon is 432000000 for the engine
              // and 43200000 here.
              linhas->PoeNumero(hora / 10);
              break;
            }
            case SQL_TIMESTAMP: {
              ISC_TIMESTAMP momento;
              std::memcpy(&momento, dado, sizeof momento);
              // Day and time become one count of milliseconds: noon of 1 January 1970 is 2440588 *
              // 86400000 + 43200000. The 64-bit constants keep the product from overflowing an
              // int.
              linhas->PoeNumero((kDiaJulianoDoMotor + momento.timestamp_date) * kMsPorDia + momento.timestamp_time / 10);
              break;
            }
            default:  // SQL_BOOLEAN
              linhas->PoeNumero(*dado != 0);
              break;
          }
        }
      }
      cursor->close(&status);
      cursor = nullptr;
    }
  });
  // Empty means only that the rows can't be kept typed; a failure to prepare or read throws, and a
  // select without rows gives an engaged value with no rows.
  return linhas;
}

int TConexaoDireta::Executa(const QString& sql, const QVariantList& parametros) {
  Conecta();
  TDados& d = *m_dados;
  ITransaction* propria = nullptr;
  IResultSet* semCursor = nullptr;
  int afetadas = 0;
  Protegido(propria, semCursor, [&](ThrowStatusWrapper& status) {
    // Without an open transaction the statement gets a writable one of its own, which Protegido
    // commits, so it is permanent when this returns.
    ITransaction* transacao = d.Transacao ? d.Transacao : (propria = d.Propria(status, false));
    std::shared_ptr<TComandoPreparado> c = d.Prepara(status, transacao, sql);
    d.Vincula(*c, parametros);
    c->Comando->execute(&status, transacao, c->Entrada, c->BufferDeEntrada.data(), c->Saida,
                        c->BufferDeSaida.empty() ? nullptr : c->BufferDeSaida.data());
    // Read inside the work, right after the execution, because the count belongs to the
    // statement's last run and a kept statement may run again.
    afetadas = static_cast<int>(c->Comando->getAffectedRecords(&status));
  });
  return afetadas;
}

namespace {

// Set by IniciaTransacaoSemEspera for the transaction it starts.
thread_local bool t_semEspera = false;

}  // namespace

// Passes the choice to IniciaTransacao through a flag of the current thread, cleared on both ways
// out so that later transactions of the thread wait as usual. If a transaction is already open it
// stays as it is, with its own waiting mode.
void IniciaTransacaoSemEspera(TConexaoDireta& direta) {
  t_semEspera = true;
  try {
    direta.IniciaTransacao();
  } catch (...) {
    t_semEspera = false;
    throw;
  }
  t_semEspera = false;
}

void TConexaoDireta::IniciaTransacao() {
  Conecta();
  // Transactions don't nest: a second start keeps the open one, and a single Confirma or Desfaz
  // ends it for everyone.
  if (m_dados->Transacao) return;
  ThrowStatusWrapper status(Mestre()->getStatus());
  try {
    // Read committed, writable and nowait: a lock held by another transaction makes the statement
    // fail at once instead of waiting for it.
    static const unsigned char kSemEspera[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                               isc_tpb_rec_version, isc_tpb_nowait};
    m_dados->Transacao = t_semEspera ? m_dados->Anexo->startTransaction(&status, sizeof kSemEspera, kSemEspera)
                                     : m_dados->Anexo->startTransaction(&status, 0, nullptr);
  } catch (const FbException& erro) {
    status.dispose();
    Lanca(erro);
  }
  status.dispose();
  // Counted and announced only after the start succeeded, so the number and the listener never
  // refer to a transaction that doesn't exist.
  ++m_dados->NumeroDaTransacao;
  if (m_dados->AoMudar) m_dados->AoMudar(m_dados->Transacao);
}

void TConexaoDireta::Confirma() {
  // The transaction is detached before the commit, so even when the commit fails this connection
  // is outside any transaction and a new one can be started.
  ITransaction* transacao = m_dados->TiraTransacao();
  if (!transacao) return;
  ThrowStatusWrapper status(Mestre()->getStatus());
  try {
    transacao->commit(&status);
  } catch (const FbException& erro) {
    // A commit the engine refused leaves the transaction to be undone.
    const EErroDeBanco texto(TextoDoStatusDoMotor(erro.getStatus()->getErrors()));
    ThrowStatusWrapper limpeza(Mestre()->getStatus());
    try {
      transacao->rollback(&limpeza);
    } catch (const FbException&) {
      // When the rollback fails too, releasing the interface is what remains to let go of the
      // handle; the error thrown is still that of the commit.
      transacao->release();
    }
    limpeza.dispose();
    status.dispose();
    throw texto;
  }
  status.dispose();
}

void TConexaoDireta::Desfaz() {
  ITransaction* transacao = m_dados->TiraTransacao();
  if (!transacao) return;
  ThrowStatusWrapper status(Mestre()->getStatus());
  try {
    transacao->rollback(&status);
  } catch (const FbException&) {
    // A failed rollback is not reported: the interface is released and the call returns normally,
    // so Desfaz can be used while another error is being handled.
    transacao->release();
  }
  status.dispose();
}

bool TConexaoDireta::EmTransacao() const { return m_dados->Transacao != nullptr; }

// The first transaction has number 1, so 0 can stand for being outside one.
quint64 TConexaoDireta::Transacao() const { return m_dados->Transacao ? m_dados->NumeroDaTransacao : 0; }

void TConexaoDireta::CriaSavepoint(const QString& nome) {
  // The name becomes part of the command's text, not a parameter, so it must be a valid SQL
  // identifier. Each distinct name keeps its own prepared statement until this object goes, which
  // makes reusing a name cheaper than inventing new ones.
  m_dados->ComandoDaTransacao(QByteArray("SAVEPOINT " + nome.toLatin1()).constData());
}

void TConexaoDireta::VoltaAoSavepoint(const QString& nome) {
  // Undoes what was done after the savepoint and leaves the savepoint itself in place, so it can
  // be returned to again or released.
  m_dados->ComandoDaTransacao(QByteArray("ROLLBACK TO SAVEPOINT " + nome.toLatin1()).constData());
}

void TConexaoDireta::LiberaSavepoint(const QString& nome) {
  // ONLY releases the named savepoint and keeps those set after it; without it they would go as
  // well.
  m_dados->ComandoDaTransacao(QByteArray("RELEASE SAVEPOINT " + nome.toLatin1() + " ONLY").constData());
}

// Counts the statements kept by text; those of ConsultaTipada that were not kept and the savepoint
// commands are not included.
int TConexaoDireta::Preparados() const { return static_cast<int>(m_dados->Comandos.size()); }

void TConexaoDireta::AoMudarDeTransacao(std::function<void(ITransaction*)> aviso) {
  // There is one listener: a new one replaces the last, and an empty function turns the notices
  // off.
  m_dados->AoMudar = std::move(aviso);
  // A listener set while a transaction is open is told of it at once, since it missed the start.
  if (m_dados->AoMudar && m_dados->Transacao) m_dados->AoMudar(m_dados->Transacao);
}
