#include "reports/ModeloDeRelatorio.h"

#include <QXmlStreamReader>
#include <functional>
#include <map>

namespace {

struct TPapel {
  const char* nome;
  double largura, altura;
};
constexpr TPapel kPapeis[] = {{"A4", 210, 297},     {"A5", 148, 210},     {"A3", 297, 420},
                              {"CARTA", 215.9, 279.4}, {"OFICIO", 215.9, 355.6}, {"LETTER", 215.9, 279.4},
                              {"LEGAL", 215.9, 355.6}};

// Reads the file element by element; every problem becomes an error with
// its line, and reading goes on where it can, so one pass lists them all.
class TLeitor {
 public:
  TLeitor(TModeloDeRelatorio& modelo, const QByteArray& texto) : m_modelo(modelo), m_xml(texto) {}

  void Le() {
    while (!m_xml.atEnd()) {
      const QXmlStreamReader::TokenType token = m_xml.readNext();
      if (token == QXmlStreamReader::DTD) {
        Erro(QStringLiteral("o modelo não pode declarar DTD nem entidades"));
        return;
      }
      if (token == QXmlStreamReader::StartElement) {
        if (m_xml.name() != QLatin1String("relatorio")) {
          Erro(QStringLiteral("o elemento principal deve ser <relatorio>, não <%1>").arg(m_xml.name()));
          return;
        }
        Relatorio();
      }
    }
    if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
      Erro(QStringLiteral("XML inválido: ") + m_xml.errorString());
    else if (m_xml.hasError())
      Erro(QStringLiteral("o modelo termina antes de fechar seus elementos"));
  }

 private:
  int Linha() const { return static_cast<int>(m_xml.lineNumber()); }
  void Erro(const QString& texto) { m_modelo.AdicionaErro(Linha(), texto); }

  QString Atributo(const char* nome) const { return m_xml.attributes().value(QLatin1String(nome)).toString(); }
  bool Tem(const char* nome) const { return m_xml.attributes().hasAttribute(QLatin1String(nome)); }

  // Attributes the element may carry; any other is a typing mistake worth telling.
  void SoAtributos(std::initializer_list<const char*> aceitos) {
    for (const QXmlStreamAttribute& a : m_xml.attributes()) {
      bool aceito = false;
      for (const char* nome : aceitos) aceito = aceito || a.name() == QLatin1String(nome);
      if (!aceito) Erro(QStringLiteral("atributo desconhecido \"%1\" em <%2>").arg(a.name(), m_xml.name()));
    }
  }

  double Numero(const char* nome, double padrao, double minimo = -1e6) {
    if (!Tem(nome)) return padrao;
    bool ok = false;
    const double valor = Atributo(nome).trimmed().toDouble(&ok);
    if (!ok || valor < minimo || valor > 1e5) {
      Erro(QStringLiteral("%1=\"%2\" não é um número válido").arg(QLatin1String(nome), Atributo(nome)));
      return padrao;
    }
    return valor;
  }

  bool Logico(const char* nome, bool padrao) {
    if (!Tem(nome)) return padrao;
    const QString v = Atributo(nome).trimmed().toLower();
    if (v == QLatin1String("sim") || v == QLatin1String("s")) return true;
    if (v == QLatin1String("nao") || v == QLatin1String("não") || v == QLatin1String("n")) return false;
    Erro(QStringLiteral("%1=\"%2\": use sim ou nao").arg(QLatin1String(nome), Atributo(nome)));
    return padrao;
  }

  template <typename E>
  E Escolha(const char* nome, E padrao, const std::map<QString, E>& opcoes) {
    if (!Tem(nome)) return padrao;
    const auto it = opcoes.find(Atributo(nome).trimmed().toLower());
    if (it != opcoes.end()) return it->second;
    QStringList validas;
    for (const auto& [texto, valor] : opcoes) validas << texto;
    Erro(QStringLiteral("%1=\"%2\": use %3").arg(QLatin1String(nome), Atributo(nome), validas.join(QStringLiteral(", "))));
    return padrao;
  }

  QColor Cor(const char* nome, QColor padrao) {
    if (!Tem(nome)) return padrao;
    const QColor cor = QColor::fromString(Atributo(nome).trimmed());
    if (!cor.isValid()) Erro(QStringLiteral("%1=\"%2\" não é uma cor").arg(QLatin1String(nome), Atributo(nome)));
    return cor.isValid() ? cor : padrao;
  }

  // Walks the children of the current element; `filho` gets each start tag.
  void Filhos(const std::function<void()>& filho) {
    while (m_xml.readNextStartElement()) filho();
  }

  void Desconhecido() {
    Erro(QStringLiteral("elemento desconhecido <%1>").arg(m_xml.name()));
    m_xml.skipCurrentElement();
  }

  void Relatorio() {
    SoAtributos({"versao", "nome", "duas-passagens"});
    m_modelo.DuasPassagens = Logico("duas-passagens", false);
    Filhos([this] {
      const QStringView nome = m_xml.name();
      if (nome == QLatin1String("pagina")) {
        Pagina();
      } else if (nome == QLatin1String("variavel")) {
        Variavel();
      } else if (nome == QLatin1String("titulo")) {
        Unica(m_modelo.Titulo, TTipoDeBanda::Titulo);
      } else if (nome == QLatin1String("cabecalho-pagina")) {
        Unica(m_modelo.CabecalhoDePagina, TTipoDeBanda::CabecalhoDePagina);
      } else if (nome == QLatin1String("rodape-pagina")) {
        Unica(m_modelo.RodapeDePagina, TTipoDeBanda::RodapeDePagina);
      } else if (nome == QLatin1String("sumario")) {
        Unica(m_modelo.Sumario, TTipoDeBanda::Sumario);
      } else if (nome == QLatin1String("dados")) {
        m_modelo.Dados.push_back(Dados({}));
      } else if (nome == QLatin1String("grupo")) {
        if (auto dados = Grupo()) m_modelo.Dados.push_back(std::move(dados));
      } else {
        Desconhecido();
      }
    });
  }

  void Pagina() {
    SoAtributos({"papel", "largura", "altura", "orientacao", "margem-esquerda", "margem-direita", "margem-superior",
                 "margem-inferior"});
    TPaginaDoModelo& p = m_modelo.Pagina;
    p.Orientacao = Escolha<TOrientacao>("orientacao", TOrientacao::Retrato,
                                        {{QStringLiteral("retrato"), TOrientacao::Retrato},
                                         {QStringLiteral("paisagem"), TOrientacao::Paisagem}});
    QSizeF tamanho(210, 297);
    if (Tem("papel")) {
      bool conhecido = false;
      tamanho = TamanhoDoPapel(Atributo("papel"), &conhecido);
      if (!conhecido) Erro(QStringLiteral("papel desconhecido \"%1\"").arg(Atributo("papel")));
      else p.Papel = Atributo("papel").trimmed().toUpper();
    }
    if (Tem("largura") || Tem("altura")) {
      tamanho = QSizeF(Numero("largura", tamanho.width(), 20), Numero("altura", tamanho.height(), 20));
      p.Papel = QStringLiteral("Personalizado");
    }
    if (p.Orientacao == TOrientacao::Paisagem && tamanho.width() < tamanho.height()) tamanho.transpose();
    p.Tamanho = tamanho;
    p.MargemEsquerda = Numero("margem-esquerda", 10, 0);
    p.MargemDireita = Numero("margem-direita", 10, 0);
    p.MargemSuperior = Numero("margem-superior", 10, 0);
    p.MargemInferior = Numero("margem-inferior", 10, 0);
    if (p.MargemEsquerda + p.MargemDireita >= p.Tamanho.width() - 10 ||
        p.MargemSuperior + p.MargemInferior >= p.Tamanho.height() - 10)
      Erro(QStringLiteral("as margens não deixam espaço na página"));
    m_xml.skipCurrentElement();
  }

  void Variavel() {
    SoAtributos({"nome", "tipo", "valor"});
    TVariavelDoModelo v;
    v.Nome = Atributo("nome").trimmed();
    if (v.Nome.isEmpty()) Erro(QStringLiteral("<variavel> sem nome"));
    v.Tipo = Escolha<TTipoDeVariavel>("tipo", TTipoDeVariavel::Texto,
                                      {{QStringLiteral("texto"), TTipoDeVariavel::Texto},
                                       {QStringLiteral("inteiro"), TTipoDeVariavel::Inteiro},
                                       {QStringLiteral("numero"), TTipoDeVariavel::Numero},
                                       {QStringLiteral("data"), TTipoDeVariavel::Data},
                                       {QStringLiteral("logico"), TTipoDeVariavel::Logico}});
    v.TemValor = Tem("valor");
    v.Valor = Atributo("valor");
    if (!v.Nome.isEmpty()) {
      if (m_modelo.Variavel(v.Nome)) Erro(QStringLiteral("variável %1 declarada duas vezes").arg(v.Nome));
      else m_modelo.Variaveis.push_back(v);
    }
    m_xml.skipCurrentElement();
  }

  void Unica(std::unique_ptr<TBandaDoModelo>& banda, TTipoDeBanda tipo) {
    if (banda) Erro(QStringLiteral("<%1> aparece duas vezes").arg(m_xml.name()));
    auto nova = Banda(tipo);
    if (!banda) banda = std::move(nova);
  }

  // The band's own attributes and its objects (data bands also take their
  // nested details and groups in `filho`).
  std::unique_ptr<TBandaDoModelo> Banda(TTipoDeBanda tipo) {
    auto banda = std::make_unique<TBandaDoModelo>();
    banda->Tipo = tipo;
    banda->LinhaNoArquivo = Linha();
    if (tipo == TTipoDeBanda::Dados)
      SoAtributos({"altura", "imprime-se", "marcador", "quebra-antes", "conjunto", "campos-mestre", "campos-detalhe"});
    else
      SoAtributos({"altura", "imprime-se", "marcador", "quebra-antes"});
    banda->Altura = Numero("altura", 0, 0);
    banda->ImprimeSe = Atributo("imprime-se");
    banda->Marcador = Atributo("marcador");
    banda->QuebraAntes = Logico("quebra-antes", false);
    if (tipo == TTipoDeBanda::Dados) {
      banda->Conjunto = Atributo("conjunto").trimmed();
      if (banda->Conjunto.isEmpty()) Erro(QStringLiteral("<dados> sem conjunto"));
      const auto campos = [](const QString& texto) {
        QStringList lista;
        for (const QString& c : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
          if (!c.trimmed().isEmpty()) lista << c.trimmed();
        return lista;
      };
      banda->CamposDoMestre = campos(Atributo("campos-mestre"));
      banda->CamposDoDetalhe = campos(Atributo("campos-detalhe"));
      if (!banda->CamposDoDetalhe.isEmpty() && banda->CamposDoDetalhe.size() != banda->CamposDoMestre.size())
        Erro(QStringLiteral("campos-detalhe deve ter tantos campos quanto campos-mestre"));
    }
    Filhos([this, &banda] {
      const QStringView nome = m_xml.name();
      if (nome == QLatin1String("texto") || nome == QLatin1String("linha") || nome == QLatin1String("retangulo") ||
          nome == QLatin1String("imagem")) {
        banda->Objetos.push_back(Objeto());
      } else if (banda->Tipo == TTipoDeBanda::Dados && nome == QLatin1String("dados")) {
        banda->Detalhes.push_back(Dados({}));
      } else if (banda->Tipo == TTipoDeBanda::Dados && nome == QLatin1String("grupo")) {
        if (auto dados = Grupo()) banda->Detalhes.push_back(std::move(dados));
      } else {
        Desconhecido();
      }
    });
    return banda;
  }

  std::unique_ptr<TBandaDoModelo> Dados(std::vector<TGrupoDoModelo> grupos) {
    auto banda = Banda(TTipoDeBanda::Dados);
    banda->Grupos = std::move(grupos);
    return banda;
  }

  // A group holds a header, a footer and one data band or a group inside;
  // returns the data band with the groups around it, outermost first.
  std::unique_ptr<TBandaDoModelo> Grupo(std::vector<TGrupoDoModelo> externos = {}) {
    SoAtributos({"condicao", "expansivel"});
    const int linha = Linha();
    TGrupoDoModelo grupo;
    grupo.Condicao = Atributo("condicao");
    if (grupo.Condicao.trimmed().isEmpty()) Erro(QStringLiteral("<grupo> sem condicao"));
    grupo.Expansivel = Logico("expansivel", false);
    std::unique_ptr<TBandaDoModelo> dados;
    std::vector<TGrupoDoModelo>* grupos = nullptr;
    externos.push_back(std::move(grupo));
    const size_t indice = externos.size() - 1;
    Filhos([&] {
      const QStringView nome = m_xml.name();
      if (nome == QLatin1String("cabecalho") || nome == QLatin1String("rodape")) {
        const bool cabecalho = nome == QLatin1String("cabecalho");
        auto banda = Banda(cabecalho ? TTipoDeBanda::CabecalhoDeGrupo : TTipoDeBanda::RodapeDeGrupo);
        // Header and footer may come after the data band in the file.
        TGrupoDoModelo& g = grupos ? (*grupos)[indice] : externos[indice];
        (cabecalho ? g.Cabecalho : g.Rodape) = std::move(banda);
      } else if ((nome == QLatin1String("dados") || nome == QLatin1String("grupo")) && !dados) {
        dados = nome == QLatin1String("dados") ? Dados(std::move(externos)) : Grupo(std::move(externos));
        grupos = dados ? &dados->Grupos : nullptr;
      } else if (nome == QLatin1String("dados") || nome == QLatin1String("grupo")) {
        Erro(QStringLiteral("um <grupo> tem um só <dados> ou <grupo> dentro"));
        m_xml.skipCurrentElement();
      } else {
        Desconhecido();
      }
    });
    if (!dados) m_modelo.AdicionaErro(linha, QStringLiteral("<grupo> sem <dados>"));
    return dados;
  }

  TObjetoDoModelo Objeto() {
    TObjetoDoModelo o;
    o.LinhaNoArquivo = Linha();
    const QStringView nome = m_xml.name();
    if (nome == QLatin1String("texto")) {
      o.Tipo = TObjetoDoModelo::TTipo::Texto;
      SoAtributos({"x", "y", "largura", "altura", "formato", "imprime-se", "fonte", "tamanho", "negrito", "italico",
                   "sublinhado", "alinhamento", "vertical", "cor", "fundo", "bordas", "espessura", "cresce", "quebra"});
    } else if (nome == QLatin1String("linha")) {
      o.Tipo = TObjetoDoModelo::TTipo::Linha;
      SoAtributos({"x1", "y1", "x2", "y2", "espessura", "cor", "imprime-se"});
    } else if (nome == QLatin1String("retangulo")) {
      o.Tipo = TObjetoDoModelo::TTipo::Retangulo;
      SoAtributos({"x", "y", "largura", "altura", "espessura", "cor", "fundo", "imprime-se"});
    } else {
      o.Tipo = TObjetoDoModelo::TTipo::Imagem;
      SoAtributos({"x", "y", "largura", "altura", "arquivo", "imprime-se"});
    }
    if (o.Tipo == TObjetoDoModelo::TTipo::Linha) {
      o.Retangulo = QRectF(QPointF(Numero("x1", 0), Numero("y1", 0)), QPointF(Numero("x2", 0), Numero("y2", 0)));
    } else {
      o.Retangulo = QRectF(Numero("x", 0), Numero("y", 0), Numero("largura", 20, 0), Numero("altura", 5, 0));
    }
    o.ImprimeSe = Atributo("imprime-se");
    o.Formato = Atributo("formato");
    o.Espessura = Numero("espessura", 0.2, 0);
    o.Cor = Cor("cor", Qt::black);
    o.Fundo = Cor("fundo", QColor());
    if (Tem("fonte")) o.Fonte.Familia = Atributo("fonte").trimmed();
    o.Fonte.Tamanho = Numero("tamanho", 9, 1);
    o.Fonte.Negrito = Logico("negrito", false);
    o.Fonte.Italico = Logico("italico", false);
    o.Fonte.Sublinhado = Logico("sublinhado", false);
    o.Alinhamento = Escolha<TAlinhamentoHorizontal>("alinhamento", TAlinhamentoHorizontal::Esquerda,
                                                    {{QStringLiteral("esquerda"), TAlinhamentoHorizontal::Esquerda},
                                                     {QStringLiteral("centro"), TAlinhamentoHorizontal::Centro},
                                                     {QStringLiteral("direita"), TAlinhamentoHorizontal::Direita}});
    o.Vertical = Escolha<TAlinhamentoVertical>("vertical", TAlinhamentoVertical::Topo,
                                              {{QStringLiteral("topo"), TAlinhamentoVertical::Topo},
                                               {QStringLiteral("meio"), TAlinhamentoVertical::Meio},
                                               {QStringLiteral("base"), TAlinhamentoVertical::Base}});
    if (Tem("bordas")) {
      for (const QString& lado : Atributo("bordas").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString l = lado.trimmed().toLower();
        if (l == QLatin1String("todas")) o.Bordas |= TodasAsBordas;
        else if (l == QLatin1String("esquerda")) o.Bordas |= BordaEsquerda;
        else if (l == QLatin1String("direita")) o.Bordas |= BordaDireita;
        else if (l == QLatin1String("topo")) o.Bordas |= BordaTopo;
        else if (l == QLatin1String("base")) o.Bordas |= BordaBase;
        else Erro(QStringLiteral("bordas: \"%1\" (use todas, esquerda, direita, topo, base)").arg(lado));
      }
    }
    o.Cresce = Logico("cresce", false);
    o.Quebra = Logico("quebra", true);
    o.ArquivoDaImagem = Atributo("arquivo").trimmed();
    const QString conteudo = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (o.Tipo == TObjetoDoModelo::TTipo::Texto) {
      o.Texto = conteudo;
    } else if (o.Tipo == TObjetoDoModelo::TTipo::Imagem) {
      if (!conteudo.trimmed().isEmpty()) {
        o.Imagem = QByteArray::fromBase64(conteudo.trimmed().toLatin1());
        if (o.Imagem.isEmpty()) Erro(QStringLiteral("<imagem> com conteúdo que não é base64"));
      } else if (o.ArquivoDaImagem.isEmpty()) {
        Erro(QStringLiteral("<imagem> sem arquivo nem conteúdo"));
      }
    }
    return o;
  }

  TModeloDeRelatorio& m_modelo;
  QXmlStreamReader m_xml;
};

}  // namespace

QString TErroDoModelo::ParaExibir() const {
  return Linha > 0 ? QStringLiteral("linha %1: %2").arg(Linha).arg(Texto) : Texto;
}

QSizeF TamanhoDoPapel(const QString& papel, bool* conhecido) {
  const QString nome = papel.trimmed().toUpper().replace(QStringLiteral("Í"), QStringLiteral("I"));
  for (const TPapel& p : kPapeis)
    if (nome == QLatin1String(p.nome)) {
      if (conhecido) *conhecido = true;
      return QSizeF(p.largura, p.altura);
    }
  if (conhecido) *conhecido = false;
  return QSizeF(210, 297);
}

void TModeloDeRelatorio::Limpa() {
  Pagina = TPaginaDoModelo();
  DuasPassagens = false;
  Variaveis.clear();
  Titulo.reset();
  CabecalhoDePagina.reset();
  RodapeDePagina.reset();
  Sumario.reset();
  Dados.clear();
  m_erros.clear();
  m_vazio = true;
}

void TModeloDeRelatorio::LeTexto(const QByteArray& texto) {
  Limpa();
  m_vazio = false;
  TLeitor(*this, texto).Le();
}

const TVariavelDoModelo* TModeloDeRelatorio::Variavel(const QString& nome) const {
  for (const TVariavelDoModelo& v : Variaveis)
    if (v.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &v;
  return nullptr;
}
